#pragma once
// Plain pictures: a coloured rectangle, or a layer over the whole of its parent.
#include <string>

#include "engine/core/Math.h"
#include "scenes/kit/Rects.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::kit {

// `takesHits` false lets taps through to what lies under it.
eng::GameObject* panel(eng::World& world, eng::GameObject* parent, const std::string& name, const Place& place,
                       eng::Color color, bool takesHits = false);
eng::GameObject* layer(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Color color,
                       bool takesHits = true);

} // namespace scenes::kit
