#pragma once
#include <cstdint>

#include "engine/physics/Collider.h"

namespace eng {

enum CollisionFlags : std::uint8_t {
    CollisionNone = 0,
    CollisionSides = 1,
    CollisionAbove = 2,
    CollisionBelow = 4,
};

// An upright capsule moved only by Move: it sweeps through the world, slides along what it
// hits, climbs ledges up to stepOffset and never passes through solid colliders. Triggers
// see it like any moving body; it is not pushed by physics.
class CharacterController : public Behaviour<CharacterController, Collider> {
public:
    CharacterController();

    float radius = 0.5f;
    float height = 2.0f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;  // degrees; steeper surfaces are walls
    float skinWidth = 0.02f;   // gap kept to surfaces so that sweeps start clear of them

    // Moves by a world-space displacement; returns what was touched on the way.
    std::uint8_t Move(Vec3 motion);

    bool isGrounded() const { return grounded_; }
    // Displacement of the last Move divided by that frame's time.
    Vec3 velocity() const { return velocity_; }
    std::uint8_t collisionFlags() const { return flags_; }

    ColliderGeometry geometry() const override;

private:
    Vec3 velocity_;
    bool grounded_ = false;
    std::uint8_t flags_ = CollisionNone;
};

} // namespace eng
