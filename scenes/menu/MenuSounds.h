#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::menu {

// The building hums behind the menu, and every button under `canvas` clicks except those
// inside `quiet` (the tablet's own controls make the tablet's sounds instead). Built last,
// once every button is there.
void addMenuSounds(eng::World& world, eng::GameObject* canvas, const eng::GameObject* quiet);

} // namespace scenes::menu
