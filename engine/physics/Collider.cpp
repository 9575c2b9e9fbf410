/*
 * Ties a collider component to its world's physics and works out where its shape lies. OnEnable
 * registers it, and OnDisable or the destructor takes it out again. The shape comes from the
 * subclass through geometry(), already scaled, and localHalfExtents and bounds derive their boxes
 * from it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

// body_ is left null: PhysicsWorld::add ignores a collider whose body_ is set.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), center(other.center), navigationStatic(other.navigationStatic) {}

Collider::~Collider() {
    // A collider freed without OnDisable (its world going away) must not stay listed.
    if (body_ && gameObject())
        if (auto* p = gameObject()->world().findService<PhysicsWorld>()) p->remove(this);
}

void Collider::OnEnable() { world().service<PhysicsWorld>().add(this); }

void Collider::OnDisable() {
    if (auto* p = world().findService<PhysicsWorld>()) p->remove(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* rb = GetComponent<Rigidbody>();
    return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

Vec3 Collider::scaleOf() const {
    Vec3 s = transform().lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

Vec3 Collider::worldCenter() const {
    const Transform& t = transform();
    // Uses the signed scale, so a mirrored object mirrors the offset too, while scaleOf drops the
    // sign for sizes.
    return t.position() + t.rotation() * eng::scale(center, t.lossyScale());
}

Quat Collider::worldRotation() const { return transform().rotation(); }

Vec3 Collider::localHalfExtents() const {
    ColliderGeometry g = geometry();
    switch (g.shape) {
        case ColliderShape::Box:
            return g.halfExtents;
        case ColliderShape::Sphere:
            return {g.radius, g.radius, g.radius};
        case ColliderShape::Capsule: {
            Vec3 h{g.radius, g.radius, g.radius};
            float along = g.radius + g.halfHeight;
            if (g.axis == 0) h.x = along;
            else if (g.axis == 2) h.z = along;
            else h.y = along;
            return h;
        }
    }
    return g.halfExtents;
}

Bounds Collider::bounds() const {
    Vec3 h = localHalfExtents();
    Quat r = worldRotation();
    Vec3 ax = r * Vec3{h.x, 0, 0}, ay = r * Vec3{0, h.y, 0}, az = r * Vec3{0, 0, h.z};
    // Sums how far each rotated half axis reaches. A box with half extents of 1 turned 45 degrees
    // about y reaches 0.707 + 0.707 = 1.414 in x and z and stays 1 in y.
    Vec3 e{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
           std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    return {worldCenter(), e * 2.0f};
}

ColliderGeometry Collider::capsule(float radius, float height, int axis, Vec3 s) {
    ColliderGeometry g;
    g.shape = ColliderShape::Capsule;
    g.axis = (axis >= 0 && axis <= 2) ? axis : 1;
    float along = g.axis == 0 ? s.x : (g.axis == 2 ? s.z : s.y);
    float across = g.axis == 0 ? std::max(s.y, s.z) : (g.axis == 2 ? std::max(s.x, s.y) : std::max(s.x, s.z));
    g.radius = std::max(0.0f, radius) * across;
    // Half the total height minus one cap: radius 0.5 and height 2 give 0.5. Height 0.8 would give
    // -0.1, so it becomes 0 and the capsule is a sphere.
    g.halfHeight = std::max(0.0f, std::max(0.0f, height) * along * 0.5f - g.radius);
    return g;
}

} // namespace eng
