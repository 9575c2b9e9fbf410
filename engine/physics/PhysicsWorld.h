#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

// The world's physics: one simulation step per fixed step, then the events of that step:
// trigger exits, then trigger and collision enters, then trigger stays (every step a pair
// touches, its first included), pairs in the order their colliders were enabled. Colliders
// and bodies join and leave through their OnEnable/OnDisable, safely also from inside the
// events; one that is disabled, hidden or destroyed leaves its pairs without an exit.
class PhysicsWorld : public Subsystem {
public:
    static constexpr float kStep = 0.02f;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void fixedStep(World& world, float dt) override;

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 g);

    // The layer table (see Physics). A layer outside 0..31 gets one log line and changes nothing.
    void ignoreLayerCollision(int layer1, int layer2, bool ignore);
    bool layersCollide(int layer1, int layer2) const;

    // Bookkeeping called by the components.
    void add(Collider* c);
    void remove(Collider* c);
    // A Rigidbody of the object came or is going (`leaving`): its colliders change role.
    void bodyChanged(GameObject* o, const Rigidbody* leaving = nullptr);

    // Queries; see Physics.
    std::vector<Collider*> overlapSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers);
    bool raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers, RaycastHit* hit);

    // Brings the simulation's view of the colliders up to date with their objects; the
    // overlap and ray queries do it themselves, a series of sweeps asks for it once.
    void prepareQueries();

    // Character sweeps: solid colliders only, none of the object `self` belongs to.
    struct SweepHit {
        float fraction = 1.0f;  // of the motion
        Vec3 normal;
        Collider* collider = nullptr;
    };
    bool sweepCapsule(const GameObject* self, Vec3 center, float radius, float halfHeight, Vec3 motion,
                      SweepHit& hit);
    // Smallest push that takes the capsule out of the solid colliders it overlaps (bodies
    // moved by the simulation are left to move themselves).
    Vec3 depenetrateCapsule(const GameObject* self, Vec3 center, float radius, float halfHeight);

    std::size_t colliderCount() const;
    std::uint64_t stepCount() const { return steps_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::uint64_t steps_ = 0;
};

} // namespace eng
