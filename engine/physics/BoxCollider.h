#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A box of `size` (local units) around `center`.
class BoxCollider : public Behaviour<BoxCollider, Collider> {
public:
    Vec3 size = Vec3::one();
    ColliderGeometry geometry() const override;
};

} // namespace eng
