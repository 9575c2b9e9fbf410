#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class PhysicsWorld;

enum class ForceMode {
    Force,           // acts during one physics step: an impulse of force x step
    Impulse,         // an impulse, once
    VelocityChange,  // a change of velocity, whatever the mass
    Acceleration     // an acceleration during one physics step, whatever the mass
};

enum class CollisionDetection { Discrete, Continuous };

// Makes the first solid collider of its object a body moved by the physics world.
class Rigidbody : public Behaviour<Rigidbody> {
public:
    Rigidbody() = default;
    // Copies the settings; motion and pending pushes stay with the original.
    Rigidbody(const Rigidbody& other);

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;     // moved by its transform, pushes others, is not pushed
    bool freezeRotation = false;
    CollisionDetection collisionDetection = CollisionDetection::Discrete;

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 v);

    // Applied at the next physics step; the body is woken first.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void WakeUp();
    bool IsSleeping() const { return sleeping_; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    friend class PhysicsWorld;
    Vec3 velocity_;
    Vec3 angularVelocity_;
    Vec3 pendingDeltaV_;
    bool velocitySet_ = false;
    bool angularSet_ = false;
    bool wakeRequested_ = false;
    bool sleeping_ = false;
};

} // namespace eng
