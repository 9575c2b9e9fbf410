#pragma once
#include "engine/core/Component.h"

// Three flags the night clock keeps a reference to; nothing here acts on them.
class ClapChek : public eng::Behaviour<ClapChek> {
public:
    bool clap = false;
    bool fillBool = false;
    bool isEnd = false;
};
