#pragma once
// A camera on its own object.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::kit {

// A higher `depth` draws over the lower ones.
eng::Camera* camera(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Vec3 position,
                    float fieldOfView, int depth, eng::Color clearColor);

} // namespace scenes::kit
