#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Rigidbody;
class PhysicsWorld;
namespace physics_detail {
struct Body;
}

enum class ColliderShape { Box, Sphere, Capsule };

// A shape in world units with the object's scale already applied.
struct ColliderGeometry {
    ColliderShape shape = ColliderShape::Box;
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    float radius = 0.5f;                  // sphere, capsule
    float halfHeight = 0.5f;              // capsule: half the straight part between the caps
    int axis = 1;                         // capsule: 0 x, 1 y, 2 z
};

// Base of every collider. A collider takes part in physics while its component is enabled
// and its object active; a disabled one takes part in nothing.
class Collider : public Component {
public:
    Collider() = default;
    // Copies the settings; the copy registers itself afresh when it is enabled.
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger = false;
    Vec3 center;                   // local offset of the shape from the object
    bool navigationStatic = true;  // a static solid collider shapes the navigation mesh

    virtual ColliderGeometry geometry() const = 0;

    // The body that moves this collider: a Rigidbody on the same object, or null.
    Rigidbody* attachedRigidbody() const;
    // World-space centre and rotation of the shape.
    Vec3 worldCenter() const;
    Quat worldRotation() const;
    // World-space axis-aligned box around the shape.
    Bounds bounds() const;
    // Box of the shape in its own frame (half extents), used by the navigation mesh.
    Vec3 localHalfExtents() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // A capsule of total height along an axis, scaled by the object's scale.
    static ColliderGeometry capsule(float radius, float height, int axis, Vec3 scale);
    Vec3 scaleOf() const;

private:
    friend class PhysicsWorld;
    physics_detail::Body* body_ = nullptr;
};

} // namespace eng
