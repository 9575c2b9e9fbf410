#pragma once
// The 80 x 80 m walled arena with a dozen pillars, and the projectiles, that the
// physics and navigation benchmarks share.
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace bench {

inline eng::GameObject* block(eng::World& w, const std::string& name, eng::Vec3 pos, eng::Vec3 size) {
    eng::GameObject* o = w.create(name);
    o->transform.localPosition = pos;
    o->AddComponent<eng::BoxCollider>()->size = size;
    return o;
}

inline void arena(eng::World& w) {
    block(w, "floor", {0, -0.5f, 0}, {80, 1, 80});
    block(w, "wallN", {0, 2, 40}, {80, 4, 1});
    block(w, "wallS", {0, 2, -40}, {80, 4, 1});
    block(w, "wallE", {40, 2, 0}, {1, 4, 80});
    block(w, "wallW", {-40, 2, 0}, {1, 4, 80});
    for (int i = 0; i < 12; ++i) {
        float a = float(i) * (2.0f * eng::kPi / 12.0f);
        block(w, "pillar" + std::to_string(i), {std::cos(a) * 20.0f, 1.5f, std::sin(a) * 20.0f}, {3, 3, 3});
    }
}

// A small fast projectile, as the weapons throw.
inline eng::Rigidbody* spawnPie(eng::World& w, int i) {
    eng::GameObject* o = w.create("pie" + std::to_string(i));
    o->tag = "Bullet";
    o->AddComponent<eng::SphereCollider>()->radius = 0.1f;
    auto* rb = o->AddComponent<eng::Rigidbody>();
    rb->mass = 0.1f;
    rb->collisionDetection = eng::CollisionDetection::Continuous;
    return rb;
}

} // namespace bench
