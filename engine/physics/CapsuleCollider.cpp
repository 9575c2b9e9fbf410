#include "engine/physics/CapsuleCollider.h"

namespace eng {

ColliderGeometry CapsuleCollider::geometry() const { return capsule(radius, height, direction, scaleOf()); }

} // namespace eng
