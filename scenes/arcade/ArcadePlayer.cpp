#include "scenes/arcade/ArcadePlayer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "game/arcade/ArcadeTags.h"
#include "scenes/arcade/ArcadeLayout.h"
#include "scenes/kit/Layers.h"
#include "scenes/kit/Meshes.h"

namespace scenes::arcade {
namespace {

constexpr float kBigPieScale = 1.8f;
constexpr float kShieldRadius = 1.7f;
constexpr float kShieldCentre = 1.0f;  // above the feet
constexpr eng::Color kShieldColor{0.35f, 0.75f, 1.0f, 0.22f};
constexpr eng::Color kShieldGlow{0.15f, 0.45f, 0.8f, 1};

// The big pie is the small one grown: the same flight and burst, a wider reach.
eng::GameObject* bigPie(eng::World& world, const kit::BuiltWeapon& weapon) {
    eng::GameObject* holder = weapon.projectile->transform.parent()->gameObject();
    eng::GameObject* big = world.Instantiate(weapon.projectile, {}, {}, holder);
    big->name = "biglPirog";
    big->transform.localScale = eng::Vec3::one() * kBigPieScale;
    big->SetActive(false);
    return big;
}

// Tagged and layered as a projectile, so an attacker it touches dies as by a pie, while the
// player's own capsule and the pies pass through it. A bubble from outside; from within, the
// HUD tints the view while it is up.
eng::GameObject* shield(eng::World& world, eng::GameObject* body) {
    eng::GameObject* s = world.create("shitObject", body);
    s->tag = ::arcade::kBulletTag;
    s->layer = kit::kProjectileLayer;
    s->transform.localPosition = {0, kShieldCentre, 0};
    auto* zone = s->AddComponent<eng::SphereCollider>();
    zone->isTrigger = true;
    zone->radius = kShieldRadius;
    // A kinematic body makes it a moving trigger, which the attackers' own zones can meet.
    auto* rb = s->AddComponent<eng::Rigidbody>();
    rb->isKinematic = true;
    rb->useGravity = false;
    auto glass = kit::glowing(kShieldColor, kShieldGlow);
    glass->transparent = true;
    const float d = 2 * kShieldRadius;
    kit::mesh(world, s, "bubble", eng::Primitive::Sphere, {}, {d, d, d}, glass);
    s->SetActive(false);
    return s;
}

} // namespace

ArcadePlayer buildArcadePlayer(eng::World& world) {
    ArcadePlayer p;
    p.controller = world.create("controller");
    kit::FirstPersonRigSpec spec;
    spec.position = kPlayerStart;
    spec.fireButton = true;
    spec.lookStick = true;
    p.rig = kit::buildFirstPersonRig(world, p.controller, std::string(::arcade::kPlayerTag), spec);
    p.rig.body->tag = ::arcade::kPlayerTag;
    p.weapon = kit::buildArcadeWeapon(world, {p.rig.body, p.rig.recoil, p.rig.weaponMount, p.rig.fireButton});
    p.weapon.projectile->name = "smollPirog";
    p.bigPie = bigPie(world, p.weapon);
    p.shield = shield(world, p.rig.body);
    p.deathPoint = world.create("deathPoint", p.rig.body);
    return p;
}

} // namespace scenes::arcade
