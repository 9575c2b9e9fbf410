/*
 * Small helpers for building a navigation scene, advancing it and measuring the result. Tests put
 * down blocks and agents first, then run whole frames of a fixed length, so results do not depend
 * on real time.
 */
#pragma once
#include <string>

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"

namespace nav_test {

constexpr double kFrame = 1.0 / 60.0;

inline eng::GameObject* block(eng::World& w, const std::string& name, eng::Vec3 pos, eng::Vec3 size) {
    eng::GameObject* o = w.create(name);
    o->transform.localPosition = pos;
    o->AddComponent<eng::BoxCollider>()->size = size;
    return o;
}

// A 30 x 30 m floor with its top at y = 0.
inline void floor(eng::World& w) { block(w, "floor", {0, -0.5f, 0}, {30, 1, 30}); }

// The object is placed before the agent component is added, so the agent begins at pos and not at
// the origin.
inline eng::NavMeshAgent* agent(eng::World& w, const std::string& name, eng::Vec3 pos, float speed = 4.0f) {
    eng::GameObject* o = w.create(name);
    o->transform.localPosition = pos;
    auto* a = o->AddComponent<eng::NavMeshAgent>();
    a->speed = speed;
    return a;
}

inline void seconds(eng::World& w, double s) {
    // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the division
    // falls just below a whole number.
    for (int i = 0, n = int(s / kFrame + 0.5); i < n; ++i) w.step(kFrame);
}

// Ignores height, so a small gap between the mesh and the floor does not count as distance.
inline float flatDistance(eng::Vec3 a, eng::Vec3 b) { return eng::Vec2(a.x - b.x, a.z - b.z).length(); }

} // namespace nav_test
