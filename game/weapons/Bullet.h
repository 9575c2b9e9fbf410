#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// A projectile: what it hits sets it off.
class Bullet : public eng::Behaviour<Bullet> {
public:
    std::int32_t damage = 0;  // written by the weapon through the template; no receiver reads it
    bool isGun = true;

    void OnCollisionEnter(const eng::Collision& collision) override;
};
