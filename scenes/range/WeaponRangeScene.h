#pragma once
#include "scenes/kit/Weapons.h"

namespace eng {
class World;
}

namespace scenes {

// A lit firing range for looking at the weapons: the office's pie launcher in a stand-in
// first-person body, a back wall with a target, a fire button. No story scene leads here.
void buildWeaponRange(eng::World& world);

// The range's stand-in first-person body: a capsule, the camera pivot at eye height with the
// weapon's mount, and a fire button on a canvas of its own.
kit::WeaponRig rangeRig(eng::World& world);

} // namespace scenes
