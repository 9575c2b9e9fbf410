#pragma once
// The first-person weapons: the office's pie launcher (pies from the kitchen's stock) and the
// arcade's tray-cannon (free fire), with their projectiles, muzzle flash, kick and burst.
#include "engine/core/Math.h"
#include "scenes/kit/Layers.h"

namespace eng {
class GameObject;
class World;
} // namespace eng
class Otdacha;
class ShootMobile;
class ShootScriptMod;
class ShootinMobile2;
class Shooting;

namespace scenes::kit {

// What the first-person rig hands the weapon: the body the weapon's sequences run on, the
// camera pivot the recoil turns, the place in view the model hangs from, the fire button.
struct WeaponRig {
    eng::GameObject* body = nullptr;
    eng::GameObject* pivot = nullptr;
    eng::GameObject* mount = nullptr;
    eng::GameObject* fireButton = nullptr;
};

struct BuiltWeapon {
    eng::GameObject* model = nullptr;
    eng::GameObject* muzzle = nullptr;      // `point`
    eng::GameObject* flash = nullptr;       // `ligh`
    eng::GameObject* projectile = nullptr;  // the hidden template
    eng::GameObject* explosion = nullptr;   // the hidden template
    Otdacha* recoil = nullptr;
    Shooting* office = nullptr;             // one of these two pairs
    ShootMobile* officeButton = nullptr;
    ShootScriptMod* arcade = nullptr;
    ShootinMobile2* arcadeButton = nullptr;
};

// Tuned so that a pie fired level falls visibly but still hits a wall 20 m off.
struct PieFlight {
    float mass;         // kg
    float launchSpeed;  // m/s at the muzzle
    float radius;       // of its collider
};
constexpr PieFlight kPie{0.2f, 40.0f, 0.09f};
constexpr PieFlight kBigPie{0.5f, 34.0f, 0.16f};

// Shooting + ShootMobile bound to the fire button; pies from the kitchen's stock.
BuiltWeapon buildOfficeWeapon(eng::World& world, const WeaponRig& rig);
// ShootScriptMod + ShootinMobile2; big pies, free.
BuiltWeapon buildArcadeWeapon(eng::World& world, const WeaponRig& rig);

} // namespace scenes::kit
