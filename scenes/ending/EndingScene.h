#pragma once

namespace eng {
class World;
}

namespace scenes {

// Scene 4: after the last story night, the happy or the bad ending and a way back to the menu.
void buildEnding(eng::World& world);

} // namespace scenes
