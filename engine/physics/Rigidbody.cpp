/*
 * Records requested motion for the physics world to pick up, and tells that world when the body
 * comes or goes. The setters and AddForce log and drop a non-finite vector, leaving earlier values
 * as they were; otherwise they store it with a flag. Pushes are summed as velocity changes at call
 * time, so a later change of mass does not alter those already pending.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {
bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool refuse(const Rigidbody& rb, Vec3 v, const char* what) {
    if (finite(v)) return false;
    Log::line(std::string("Rigidbody on '") + (rb.gameObject() ? rb.gameObject()->name : "?") + "': " + what +
              " is not a number; ignored");
    return true;
}
} // namespace

Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour<Rigidbody>(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      freezeRotation(other.freezeRotation),
      collisionDetection(other.collisionDetection) {}

void Rigidbody::setVelocity(Vec3 v) {
    if (refuse(*this, v, "velocity")) return;
    velocity_ = v;
    velocitySet_ = true;
    // Drops pushes made before this call; an AddForce after it still counts.
    pendingDeltaV_ = {};
}

void Rigidbody::setAngularVelocity(Vec3 v) {
    if (refuse(*this, v, "angular velocity")) return;
    angularVelocity_ = v;
    angularSet_ = true;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (refuse(*this, force, "force")) return;
    const float step = PhysicsWorld::kStep;
    // The floor keeps the divisions below finite when mass is zero or negative.
    const float m = mass > 1e-6f ? mass : 1e-6f;
    switch (mode) {
        // Force 10 on mass 2 adds 10 * (0.02 / 2) = 0.1 to the velocity.
        case ForceMode::Force: pendingDeltaV_ += force * (step / m); break;
        case ForceMode::Impulse: pendingDeltaV_ += force / m; break;
        case ForceMode::VelocityChange: pendingDeltaV_ += force; break;
        case ForceMode::Acceleration: pendingDeltaV_ += force * step; break;
    }
    wakeRequested_ = true;
}

void Rigidbody::WakeUp() { wakeRequested_ = true; }

void Rigidbody::OnEnable() { world().service<PhysicsWorld>().bodyChanged(gameObject()); }

void Rigidbody::Start() {
    // A body moves through its collider; without one nothing happens, which is easy to miss.
    if (!GetComponent<Collider>()) Log::line("Rigidbody on '" + gameObject()->name + "' has no collider; it will not move");
}

void Rigidbody::OnDisable() {
    // Looks the world up without requiring it, since there may be no physics service at this
    // point.
    if (auto* p = world().findService<PhysicsWorld>()) p->bodyChanged(gameObject(), this);
}

} // namespace eng
