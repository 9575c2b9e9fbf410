#pragma once
#include "scenes/kit/FirstPersonRig.h"
#include "scenes/kit/Weapons.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::arcade {

struct ArcadePlayer {
    eng::GameObject* controller = nullptr;  // body and on-screen controls, hidden as one at the death
    kit::FirstPersonRig rig;                // its body is tagged "Player1": the attackers and pick-ups go for it
    kit::BuiltWeapon weapon;                // the tray-cannon firing small pies
    eng::GameObject* bigPie = nullptr;      // the big-pie bonus's projectile, a hidden template
    eng::GameObject* shield = nullptr;      // `shitObject`: hidden until the shield bonus
    eng::GameObject* deathPoint = nullptr;  // rides on the body, so the death scene opens where the player fell
};

// The first-person player of the yard with the arcade weapon, its second projectile and the
// shield: a glowing sphere round the body that kills any attacker it touches.
ArcadePlayer buildArcadePlayer(eng::World& world);

} // namespace scenes::arcade
