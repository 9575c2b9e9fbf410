#pragma once
// A light on its own object.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Light.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::kit {

constexpr float kLightRange = 10.0f;  // the engine's own reach of a light

eng::Light* light(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Vec3 position, eng::Color color,
                  float intensity, float range = kLightRange);

} // namespace scenes::kit
