#pragma once
// UI pieces the look builders share. Positions are canvas units (1920x1080, y up) from
// the anchor point of the parent's rectangle.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace eng {
class GameObject;
class RectTransform;
class World;
} // namespace eng

namespace scenes::look {

// The smallest font the scenes use: 20 pixels high at 1280x720.
constexpr int kMinFontSize = 30;

eng::RectTransform* place(eng::GameObject* o, eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size);
// A plain picture; `takesHits` false lets taps through to what lies under it.
eng::GameObject* image(eng::World& world, const std::string& name, eng::GameObject* parent, eng::Vec2 anchor,
                       eng::Vec2 position, eng::Vec2 size, eng::Color color, bool takesHits = false);
eng::GameObject* fullImage(eng::World& world, const std::string& name, eng::GameObject* parent, eng::Color color,
                           bool takesHits);
eng::Text* text(eng::World& world, const std::string& name, eng::GameObject* parent, const std::string& words,
                eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size, int fontSize, eng::Color color,
                eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);

} // namespace scenes::look
