/*
 * Computes the world-aligned box around a local box by transforming its eight corners, so a
 * rotated object gets a box that may be larger than itself.
 */
#include "engine/input/Tappable.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

Bounds Tappable::worldBounds() const {
    Mat4 m = transform().localToWorld();
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the x, y and z side: 5 is +x, -y, +z.
        Vec3 corner = center + Vec3{(i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y,
                                    (i & 4 ? 0.5f : -0.5f) * size.z};
        Vec3 w = m.transformPoint(corner);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

} // namespace eng
