#pragma once

namespace eng {
class World;
}

namespace scenes {

// Scene 0: the main menu with New game, Resume, the custom nights, Exit, the newspaper
// and loading screens, and the security tablet as an extras panel.
void buildMenu(eng::World& world);

} // namespace scenes
