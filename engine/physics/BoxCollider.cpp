/*
 * Turns the box's local size into scaled half extents; a negative size counts by its magnitude.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace eng {

ColliderGeometry BoxCollider::geometry() const {
    ColliderGeometry g;
    g.shape = ColliderShape::Box;
    Vec3 s = scaleOf();
    g.halfExtents = {std::fabs(size.x) * s.x * 0.5f, std::fabs(size.y) * s.y * 0.5f, std::fabs(size.z) * s.z * 0.5f};
    return g;
}

} // namespace eng
