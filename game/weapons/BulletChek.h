#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/weapons/HP_AI.h"

// A hit box of an enemy (`head` marks the head's); it hands nothing on.
class BulletChek : public eng::Behaviour<BulletChek> {
public:
    eng::Ref<HP_AI> mob;
    bool head = false;

    void addDamage(int damage);
};
