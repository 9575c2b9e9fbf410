#pragma once
// Level pieces that are both drawn and collided with: a box with a matching static collider,
// which the navigation mesh also walks on or goes round.
#include <string>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::kit {

eng::GameObject* solid(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Vec3 position,
                       eng::Vec3 size, eng::Color color, eng::Vec3 eulerDegrees = {});

} // namespace scenes::kit
