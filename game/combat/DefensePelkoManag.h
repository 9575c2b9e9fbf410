#pragma once
#include "engine/core/Manager.h"

// The first-person defence mode. For now only what the office reads: whether the player
// is out in it (`scream2`).
class DefensePelkoManag : public eng::Manager<DefensePelkoManag> {
public:
    bool scream2 = false;
};
