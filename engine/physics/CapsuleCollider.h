#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A capsule of total `height` (caps included) along a local axis (0 x, 1 y, 2 z).
class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    ColliderGeometry geometry() const override;

private:
    mutable bool warned_ = false;
};

} // namespace eng
