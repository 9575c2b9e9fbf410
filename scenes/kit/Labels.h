#pragma once
// Text on the canvas.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Rects.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::kit {

// The smallest font the scenes use: 20 pixels high at 1280x720. Smaller sizes are raised to it.
constexpr int kMinFontSize = 30;

// Words over the whole of the parent's rectangle, centred.
eng::Text* label(eng::World& world, eng::GameObject* parent, const std::string& name, const std::string& words,
                 int fontSize, eng::Color color = eng::Color::white());
eng::Text* text(eng::World& world, eng::GameObject* parent, const std::string& name, const std::string& words,
                const Place& place, int fontSize, eng::Color color = eng::Color::white(),
                eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);

} // namespace scenes::kit
