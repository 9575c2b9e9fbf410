/*
 * Describes the sphere by its scaled radius, ignoring the radius's sign: -0.5 at scale (1, 3, 2)
 * gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {

ColliderGeometry SphereCollider::geometry() const {
    ColliderGeometry g;
    g.shape = ColliderShape::Sphere;
    Vec3 s = scaleOf();
    g.radius = std::fabs(radius) * std::max({s.x, s.y, s.z});
    return g;
}

} // namespace eng
