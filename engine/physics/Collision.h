#pragma once
#include "engine/core/Math.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

// What a component learns about a contact that just began. Everything describes the
// other party; the normal points from the other collider towards this one.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  // null when the other party is not a moving body
    Vec3 point;                      // world-space contact point (the deepest one)
    Vec3 normal;
    Vec3 relativeVelocity;           // this body's velocity minus the other's, just before the contact
    int contactCount = 0;
};

} // namespace eng
