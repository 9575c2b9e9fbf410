#pragma once
// A tappable picture with its caption as a child "label".
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Rects.h"

namespace eng {
class GameObject;
class Text;
class World;
} // namespace eng

namespace scenes::kit {

struct ButtonStyle {
    eng::Color face{0.16f, 0.17f, 0.2f, 0.9f};
    eng::Color ink = eng::Color::white();
    int fontSize = 40;
    eng::ColorBlock colors{};
    std::optional<eng::Color> edge;  // a bar down the left side that marks it as something to press
};

// What a button is made of; `->` reaches the button itself.
struct ButtonParts {
    eng::Button* button = nullptr;
    eng::Text* caption = nullptr;
    eng::Button* operator->() const { return button; }
};

ButtonParts button(eng::World& world, eng::GameObject* parent, const std::string& name, const Words& caption,
                    const Place& place, const ButtonStyle& style = {});

} // namespace scenes::kit
