/*
 * Assembles a weapon from objects and components; the firing itself is left to the weapon
 * component attached to the rig's body. Both builders first call common(), which makes the model,
 * muzzle, flash, kick animator, recoil and hidden templates. They then add their own shapes, copy
 * the shared pointers out with result(), fill the weapon component through wire() and connect the
 * fire button through bridge(). The rig's body, pivot and fire button are used without a check, so
 * they must be set beforehand.
 */
#include "scenes/kit/Weapons.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/ui/EventTrigger.h"
#include "game/ambient/destroyTimer.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletRocket.h"
#include "game/weapons/Otdacha.h"
#include "game/weapons/ShootMobile.h"
#include "game/weapons/ShootScriptMod.h"
#include "game/weapons/ShootinMobile2.h"
#include "game/weapons/Shooting.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/Sounds.h"

namespace scenes::kit {
namespace {

using eng::AnimCurve;
using eng::AnimProperty;
using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

constexpr const char* kFireSound = "pie_launch";
constexpr const char* kBurstSound = "pie_splat";
constexpr const char* kIdleState = "idle";
constexpr float kOfficeSecondsBetweenShots = 0.4f;
constexpr float kArcadeSecondsBetweenShots = 0.3f;  // the arcade's normal rate
constexpr float kOfficeKick = 2.5f;                 // degrees
constexpr float kArcadeKick = 4.0f;
// Sets both the length of the burst's clip and its destroy timer, so the object goes just as the
// animation ends.
constexpr float kBurstSeconds = 0.9f;
constexpr Color kCrust{0.86f, 0.58f, 0.26f, 1};
constexpr Color kFlashColor{1.0f, 0.78f, 0.45f, 1};
constexpr float kFlashIntensity = 3.0f;
constexpr float kFlashRange = 6.0f;

// The push that gives the pie its launch speed in one physics step.
int speedAim(const PieFlight& flight) {
    // A force held for one step changes speed by force * step / mass, so the force needed is speed
    // * mass / step. The product is 40 * 0.2 = 8 for kPie and 34 * 0.5 = 17 for kBigPie, each then
    // divided by kStep. Adding 0.5 before the cast rounds to the nearest whole number, which works
    // because the values are positive.
    return static_cast<int>(flight.launchSpeed * flight.mass / eng::PhysicsWorld::kStep + 0.5f);
}

// The pie leaves from right in front of the player, so it must not hit the body that fired it, nor
// another pie in flight. The two ignore rules apply to whole layers, not just to this body, and
// only the body object itself changes layer, not its children.
void projectileLayers(GameObject* body) {
    body->layer = kPlayerLayer;
    eng::Physics::IgnoreLayerCollision(kProjectileLayer, kPlayerLayer);
    eng::Physics::IgnoreLayerCollision(kProjectileLayer, kProjectileLayer);
}

// Crumbs fly out and drop, a puff of steam swells and thins; then it is gone.
GameObject* burst(eng::World& world, GameObject* parent, const std::string& name, float size) {
    GameObject* root = world.create(name, parent);
    std::vector<AnimCurve> curves;
    mesh(world, root, "steam", Primitive::Sphere, {}, Vec3::one() * 0.1f, glowing({0.95f, 0.93f, 0.88f, 1}, {0.35f, 0.33f, 0.3f, 1}));
    // Three identical curves keep the puff round. With size 0.6 it grows from 0.12 to 0.84 in 0.25
    // s and shrinks to nothing at 0.9 s. Curves name the child they move, so "steam" here must
    // match the mesh's name above.
    for (AnimProperty p : {AnimProperty::ScaleX, AnimProperty::ScaleY, AnimProperty::ScaleZ})
        curves.push_back({"steam", p, {{0, 0.2f * size}, {0.25f, 1.4f * size}, {kBurstSeconds, 0.0f}}});
    constexpr int kCrumbs = 8;
    for (int i = 0; i < kCrumbs; ++i) {
        const std::string crumb = "crumb" + std::to_string(i);
        // Crumbs leave 45 degrees apart. With size 0.6, crumb 2 heads straight along z and ends at
        // 0.9, while its height climbs to 0.3 at 0.3 s and falls to -0.72 by the end.
        float a = 6.2831853f * static_cast<float>(i) / kCrumbs;
        Vec3 out{std::cos(a) * size, 0.0f, std::sin(a) * size};
        box(world, root, crumb, {}, Vec3::one() * 0.06f * size * 3.0f, i % 2 ? kCrust : Color{0.55f, 0.18f, 0.12f, 1},
            {30.0f * static_cast<float>(i), 45, 0});
        curves.push_back({crumb, AnimProperty::PositionX, {{0, 0}, {kBurstSeconds, out.x * 1.5f}}});
        curves.push_back({crumb, AnimProperty::PositionZ, {{0, 0}, {kBurstSeconds, out.z * 1.5f}}});
        curves.push_back({crumb, AnimProperty::PositionY, {{0, 0}, {0.3f, 0.5f * size}, {kBurstSeconds, -1.2f * size}}});
    }
    playing(root, clip("burst", kBurstSeconds, std::move(curves)));
    auto* aud = root->AddComponent<eng::AudioSource>();
    aud->clip = sound(kBurstSound);
    aud->playOnAwake = true;
    root->AddComponent<destroyTimer>()->destTime = kBurstSeconds;
    // The root's own flag is off as well as its holder's, so it stays hidden even if it is moved
    // out from under an inactive parent.
    root->SetActive(false);
    return root;
}

// The explosion must be built first, because the pie keeps a pointer to it for its impact.
GameObject* pie(eng::World& world, GameObject* parent, const std::string& name, const PieFlight& flight,
                GameObject* explosion) {
    GameObject* root = world.create(name, parent);
    root->tag = "Bullet";
    root->layer = kProjectileLayer;
    const float r = flight.radius;
    mesh(world, root, "crust", Primitive::Sphere, {}, {2 * r, 1.1f * r, 2 * r}, matte(kCrust));
    mesh(world, root, "glaze", Primitive::Sphere, {0, 0.25f * r, 0}, {1.5f * r, 0.7f * r, 1.5f * r},
         matte({0.95f, 0.75f, 0.4f, 1}));
    // The root stays unscaled and only the two meshes carry a scale, so this radius is used as
    // written. For kPie it is 0.09, matching the crust's width of 0.18; the crust is flatter than
    // the collider, at 0.099 high.
    root->AddComponent<eng::SphereCollider>()->radius = r;
    auto* body = root->AddComponent<eng::Rigidbody>();
    body->mass = flight.mass;
    // At 40 m/s a pie covers 0.8 m in a fiftieth of a second, several times its own width, so
    // checking only its end positions could carry it through a thin wall.
    body->collisionDetection = eng::CollisionDetection::Continuous;
    root->AddComponent<Bullet>();
    root->AddComponent<BulletRocket>()->vzruv = explosion;
    root->SetActive(false);
    return root;
}

// The kick: back and up, and home again.
eng::Animator* kickAnimator(GameObject* model, const std::string& part, float back, float tilt) {
    auto* anim = model->AddComponent<eng::Animator>();
    anim->addState(kIdleState);
    anim->addState(Shooting::kShootingState,
                   clip("kick", 0.18f,
                        {{part, AnimProperty::PositionZ, {{0, 0}, {0.04f, -back}, {0.18f, 0}}},
                         {part, AnimProperty::RotationX, {{0, 0}, {0.04f, -tilt}, {0.18f, 0}}}}));
    anim->defaultState = kIdleState;
    anim->transitions.push_back({Shooting::kShootingState, kIdleState, {}, true, 1.0f});
    return anim;
}

// Carries what common() made to wire() and result(). The tree is model, parts, muzzle, flash, with
// the templates in a separate branch under the model.
struct Common {
    GameObject* model;
    GameObject* parts;  // what the kick moves
    GameObject* muzzle;
    GameObject* flash;
    GameObject* projectile;
    GameObject* explosion;
    eng::AudioSource* aud;
    eng::Animator* anim;
    Otdacha* recoil;
};

Common common(eng::World& world, const WeaponRig& rig, const std::string& name, Vec3 muzzleAt, const PieFlight& flight,
              float burstSize) {
    projectileLayers(rig.body);
    Common c{};
    c.model = world.create(name, rig.mount);
    c.parts = world.create("parts", c.model);
    // The muzzle hangs under "parts", so the firing point and the flash move with the kick.
    c.muzzle = world.create("point", c.parts);
    c.muzzle->transform.localPosition = muzzleAt;
    c.flash = world.create("ligh", c.muzzle);
    light(world, c.flash, "flashLight", {0, 0, 0.1f}, kFlashColor, kFlashIntensity, kFlashRange);
    mesh(world, c.flash, "flashGlow", Primitive::Sphere, {0, 0, 0.1f}, {0.16f, 0.16f, 0.26f},
         glowing(kFlashColor, kFlashColor));
    mesh(world, c.flash, "flashCore", Primitive::Sphere, {0, 0, 0.06f}, {0.08f, 0.08f, 0.12f},
         glowing(Color::white(), Color::white()));
    // Hiding this one object puts out the light and both glow meshes together.
    c.flash->SetActive(false);
    // The source sits on the muzzle rather than on the flash, so hiding the flash does not silence
    // the shot.
    c.aud = c.muzzle->AddComponent<eng::AudioSource>();
    c.anim = kickAnimator(c.model, "parts", 0.06f, 6.0f);
    // Switched off while still empty, so nothing built inside is ever active, even halfway
    // through. The burst has a play-on-awake sound and a destroy timer that must not start on the
    // template.
    GameObject* templates = world.create("templates", c.model);
    templates->SetActive(false);
    c.explosion = burst(world, templates, name + "Burst", burstSize);
    c.projectile = pie(world, templates, name + "Pie", flight, c.explosion);
    // One recoil component per pivot: a second weapon on the same rig reuses the first one's
    // instead of having two turn the same camera.
    c.recoil = rig.pivot->GetComponent<Otdacha>();
    if (!c.recoil) c.recoil = rig.pivot->AddComponent<Otdacha>();
    return c;
}

// Reuses a trigger already on the button, so handlers added elsewhere stay in place.
eng::EventTrigger* fireTrigger(GameObject* button) {
    auto* t = button->GetComponent<eng::EventTrigger>();
    return t ? t : button->AddComponent<eng::EventTrigger>();
}

// A template because the two weapon classes are filled through identically named fields. Anything
// that differs between them, such as the projectile and the firing rate, is set by the builders.
template <class Weapon>
void wire(Weapon* w, const Common& c, const PieFlight& flight, float kick) {
    w->point = c.muzzle;
    w->ligh = c.flash;
    w->pistol = true;
    w->SpeedAim = speedAim(flight);
    w->aud = c.aud;
    w->fire_sound = sound(kFireSound);
    w->anim_player = c.anim;
    w->force_shoot = kick;
}

// The caller names Bridge and the compiler deduces Weapon from the pointer. `sht` is set before
// the handlers are added, so a press cannot reach a bridge that has no weapon.
template <class Bridge, class Weapon>
Bridge* bridge(GameObject* body, GameObject* button, Weapon* w) {
    auto* b = body->AddComponent<Bridge>();
    b->sht = w;
    eng::EventTrigger* t = fireTrigger(button);
    t->pointerDown.add(b, &Bridge::onPointerDownRaceButton);
    t->pointerUp.add(b, &Bridge::onPointerUpRaceButton);
    return b;
}

// Leaves the office and arcade pointers null; each builder fills in its own pair, and callers can
// tell the weapon by which pair is set.
BuiltWeapon result(const Common& c) {
    BuiltWeapon out;
    out.model = c.model;
    out.muzzle = c.muzzle;
    out.flash = c.flash;
    out.projectile = c.projectile;
    out.explosion = c.explosion;
    out.recoil = c.recoil;
    return out;
}

} // namespace

BuiltWeapon buildOfficeWeapon(eng::World& world, const WeaponRig& rig) {
    // The muzzle's z is the barrel's centre plus its y scale, 0.22 + 0.28 = 0.5, so a change to
    // the barrel needs the same change here.
    Common c = common(world, rig, "pieLauncher", {0, 0.02f, 0.5f}, kPie, 0.6f);
    // A brass tube on a wooden stock, a glass hopper of pies on top.
    GameObject* p = c.parts;
    // Turned 90 degrees about x, so the cylinder's length, its y scale, runs forward along z.
    mesh(world, p, "barrel", Primitive::Cylinder, {0, 0.02f, 0.22f}, {0.09f, 0.28f, 0.09f},
         matte({0.78f, 0.6f, 0.28f, 1}), {90, 0, 0});
    mesh(world, p, "muzzleRing", Primitive::Cylinder, {0, 0.02f, 0.48f}, {0.12f, 0.03f, 0.12f},
         matte({0.5f, 0.35f, 0.15f, 1}), {90, 0, 0});
    box(world, p, "stock", {0, -0.03f, -0.08f}, {0.1f, 0.1f, 0.3f}, {0.42f, 0.26f, 0.14f, 1});
    box(world, p, "grip", {0, -0.12f, -0.02f}, {0.06f, 0.14f, 0.07f}, {0.3f, 0.18f, 0.1f, 1}, {15, 0, 0});
    // The hopper: an open brass cradle with the next pies riding in it.
    box(world, p, "hopper", {0, 0.075f, 0.06f}, {0.1f, 0.03f, 0.16f}, {0.6f, 0.45f, 0.2f, 1});
    mesh(world, p, "hopperPie0", Primitive::Sphere, {0, 0.105f, 0.1f}, {0.09f, 0.04f, 0.09f}, matte(kCrust));
    mesh(world, p, "hopperPie1", Primitive::Sphere, {0, 0.115f, 0.02f}, {0.09f, 0.04f, 0.09f}, matte(kCrust));
    BuiltWeapon out = result(c);
    out.office = rig.body->AddComponent<Shooting>();
    out.office->configure(c.projectile, kOfficeSecondsBetweenShots);
    wire(out.office, c, kPie, kOfficeKick);
    out.officeButton = bridge<ShootMobile>(rig.body, rig.fireButton, out.office);
    return out;
}

BuiltWeapon buildArcadeWeapon(eng::World& world, const WeaponRig& rig) {
    // As with the office weapon, the muzzle follows from the barrel: 0.25 + 0.3 = 0.55. The flight
    // given here must be the one passed to wire(), since the launch force is worked out from the
    // projectile's mass.
    Common c = common(world, rig, "trayCannon", {0, 0.04f, 0.55f}, kBigPie, 0.9f);
    // A baking tray bolted under a fat steel barrel, a red valve wheel on the side.
    GameObject* p = c.parts;
    box(world, p, "tray", {0, -0.06f, 0.1f}, {0.3f, 0.025f, 0.45f}, {0.6f, 0.62f, 0.66f, 1});
    box(world, p, "trayRimL", {-0.15f, -0.04f, 0.1f}, {0.02f, 0.04f, 0.45f}, {0.5f, 0.52f, 0.56f, 1});
    box(world, p, "trayRimR", {0.15f, -0.04f, 0.1f}, {0.02f, 0.04f, 0.45f}, {0.5f, 0.52f, 0.56f, 1});
    mesh(world, p, "barrel", Primitive::Cylinder, {0, 0.04f, 0.25f}, {0.17f, 0.3f, 0.17f},
         matte({0.35f, 0.37f, 0.4f, 1}), {90, 0, 0});
    mesh(world, p, "valve", Primitive::Cylinder, {0.11f, 0.05f, 0.05f}, {0.08f, 0.015f, 0.08f},
         matte({0.8f, 0.12f, 0.1f, 1}), {0, 0, 90});
    box(world, p, "grip", {0, -0.14f, -0.02f}, {0.07f, 0.15f, 0.08f}, {0.15f, 0.15f, 0.17f, 1}, {15, 0, 0});
    BuiltWeapon out = result(c);
    out.arcade = rig.body->AddComponent<ShootScriptMod>();
    out.arcade->bullet = c.projectile;
    out.arcade->scorostrlenost = kArcadeSecondsBetweenShots;
    wire(out.arcade, c, kBigPie, kArcadeKick);
    out.arcadeButton = bridge<ShootinMobile2>(rig.body, rig.fireButton, out.arcade);
    return out;
}

} // namespace scenes::kit
