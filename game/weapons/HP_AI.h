#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// An enemy's health; enemies die at the first hit of a projectile, so nothing spends it.
class HP_AI : public eng::Behaviour<HP_AI> {
public:
    std::int32_t hp = 0;

    void addDamage(int damage);
};
