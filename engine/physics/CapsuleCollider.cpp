/*
 * Describes the capsule through the shared helper.
 */
#include "engine/physics/CapsuleCollider.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

ColliderGeometry CapsuleCollider::geometry() const {
    if ((direction < 0 || direction > 2) && !warned_) {
        // Geometry may be asked for often, so a bad axis is logged once per collider; the flag is
        // mutable for that.
        warned_ = true;
        Log::line("CapsuleCollider on '" + (gameObject() ? gameObject()->name : std::string("?")) + "': direction " +
                  std::to_string(direction) + " is not 0, 1 or 2; standing it upright");
    }
    return capsule(radius, height, direction, scaleOf());
}

} // namespace eng
