/*
 * Shared helpers for the physics tests: builders for simple objects, a stepper and a component
 * that records what the physics hooks report. A test builds its objects, adds a Recorder to those
 * it watches, calls steps() and then reads the Recorder's counts and lists.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace phys_test {

// Writes down every contact hook it receives, in order.
struct Recorder : eng::Behaviour<Recorder> {
    std::vector<std::string> events;
    std::vector<eng::Collision> collisions;
    int enters = 0, stays = 0, exits = 0;
    void OnTriggerEnter(eng::Collider* o) override {
        ++enters;
        // The name is copied at the moment of the event, so the entry stays readable after the
        // other object is destroyed.
        events.push_back("enter " + o->gameObject()->name);
    }
    // Counted but kept out of events, so that tests can compare that list with a short, exact
    // sequence.
    void OnTriggerStay(eng::Collider*) override { ++stays; }
    void OnTriggerExit(eng::Collider* o) override {
        ++exits;
        events.push_back("exit " + o->gameObject()->name);
    }
    void OnCollisionEnter(const eng::Collision& c) override {
        collisions.push_back(c);
        events.push_back("hit " + c.gameObject->name);
    }
};

// Adds no Rigidbody, so the box is static until a test gives it one.
inline eng::GameObject* box(eng::World& w, const std::string& name, eng::Vec3 pos, eng::Vec3 size,
                            bool trigger = false) {
    eng::GameObject* o = w.create(name);
    o->transform.localPosition = pos;
    auto* c = o->AddComponent<eng::BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    return o;
}

inline eng::GameObject* ball(eng::World& w, const std::string& name, eng::Vec3 pos, float radius, float mass = 1.0f) {
    eng::GameObject* o = w.create(name);
    o->transform.localPosition = pos;
    o->AddComponent<eng::SphereCollider>()->radius = radius;
    o->AddComponent<eng::Rigidbody>()->mass = mass;
    return o;
}

// Steps whole fixed steps (one per frame).
inline void steps(eng::World& w, int n) {
    for (int i = 0; i < n; ++i) w.step(eng::PhysicsWorld::kStep);
}

} // namespace phys_test
