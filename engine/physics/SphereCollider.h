#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A sphere around `center`; the largest axis of the object's scale scales the radius.
class SphereCollider : public Behaviour<SphereCollider, Collider> {
public:
    float radius = 0.5f;
    ColliderGeometry geometry() const override;
};

} // namespace eng
