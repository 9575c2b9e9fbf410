#pragma once
#include "engine/core/Component.h"

// The first-person defence mode. For now only what the office reads: whether the player
// is out in it (`scream2`).
class DefensePelkoManag : public eng::Behaviour<DefensePelkoManag> {
public:
    static DefensePelkoManag* instance;

    bool scream2 = false;

    void Awake() override;
    void OnDestroy() override;
};
