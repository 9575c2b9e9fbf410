#pragma once
// Text on the canvas.
#include <string>
#include <utility>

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

// What a label says. Every label the player reads is either keyed, kit::tr("menu.newGame"),
// and then shows that key's text in the player's language, or marked as reading the same in
// every language, kit::asIs("12"), for numbers and marks. Plain words are shown as they
// are, but the labels test names every such label until it is one or the other.
struct Words {
    Words(const char* words) : text(words) {}
    Words(std::string words) : text(std::move(words)) {}

    std::string text;
    std::string key;
    bool untranslated = false;
};
// A key of the language tables (assets/localization/).
Words tr(std::string key);
// Words that need no translation.
Words asIs(std::string words);

// Words over the whole of the parent's rectangle, centred.
eng::Text* label(eng::World& world, eng::GameObject* parent, const std::string& name, const Words& words,
                 int fontSize, eng::Color color = eng::Color::white());
eng::Text* text(eng::World& world, eng::GameObject* parent, const std::string& name, const Words& words,
                const Place& place, int fontSize, eng::Color color = eng::Color::white(),
                eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);

} // namespace scenes::kit
