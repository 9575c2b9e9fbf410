#pragma once
// The two buttons that switch the game between Russian and English.
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::menu {

// "RussianButton" and "EnglishButton" side by side, each `size`, centred on `centre` of `parent`.
void buildLanguageButtons(eng::World& world, eng::GameObject* parent, eng::Vec2 centre, eng::Vec2 size);

} // namespace scenes::menu
