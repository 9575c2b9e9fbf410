#pragma once

namespace eng {
class Camera;
class World;
} // namespace eng

namespace scenes::menu {

// Behind the menu: the office corridor at night, and at its far end, between two lamps,
// somebody standing still. Places `camera` to look down it.
void buildCorridor(eng::World& world, eng::Camera* camera);

} // namespace scenes::menu
