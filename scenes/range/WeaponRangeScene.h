#pragma once

namespace eng {
class World;
}

namespace scenes {

// A lit firing range for looking at the weapons: the office's pie launcher in a stand-in
// first-person body, a back wall with a target, a fire button. No story scene leads here.
void buildWeaponRange(eng::World& world);

} // namespace scenes
