#include "scenes/office/OfficeDefenders.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "game/ambient/destroyTimer.h"
#include "game/kitchen/OboronaPelkoVexo.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/Sounds.h"
#include "scenes/office/NightManagers.h"
#include "scenes/office/OfficeLayout.h"
#include "scenes/look/SkinLooks.h"

namespace scenes::office {
namespace {

using eng::AnimProperty;
using eng::Primitive;
using eng::Vec3;
using Color = eng::Color;

// ---- where they stand: inside the room between the light switch and the doorway
constexpr float kStandX = kDoorX - 0.45f;
constexpr float kStandZ = kDoorZ - 0.85f;
constexpr float kTurnToGuard = 0.3f;
constexpr float kFootReach = 0.35f;  // where the kicking foot is at the top of the kick
constexpr float kLaunchHeight = 0.85f;
// Where a gift is aimed: out of the doorway's middle into the corridor, rising a little.
constexpr Vec3 kAimOutside{kSideWallOuter + 0.85f, 1.2f, kDoorZ + 0.2f};
// ---- the throw
constexpr float kSpeedAim = 75.0f;  // with kGiftMass, about 6 m/s out of the door
constexpr float kGiftMass = 0.25f;
constexpr float kGiftLife = 2.0f;  // seconds a gift lasts once it stops colliding
// ---- the kick
constexpr const char* kIdle = "idle";
constexpr float kIdleSeconds = 2.4f;
constexpr float kKickSeconds = 0.65f;
constexpr float kFootUp = 0.1f;  // the push is at once, so the foot is quick
constexpr float kWhooshAfter = 0.03f;
constexpr const char* kKickSound = "kick";
constexpr const char* kThrowSound = "throw";
// ---- the gift controls: above the door view's hint strip, on the side away from the doorway
// so they cover neither him nor the defender (offsets from the strip's middle)
// On the wall beside the doorway, above the defender's head: clear of the doorway, of the
// kitchen's cards in the bottom right corner and of the drinks shelf, also on a 4:3 screen.
constexpr eng::Vec2 kGiftAt{70, 665};
constexpr float kPelkoGiftX = -220;
constexpr eng::Vec2 kGiftSize{480, 110};
constexpr eng::Color kGiftFace{0.45f, 0.28f, 0.1f, 0.95f};
// ---- their looks: short and round, in work clothes, nothing like the Vorlan
constexpr Color kSkin{0.86f, 0.7f, 0.56f, 1};
constexpr Color kEyeWhite{0.95f, 0.95f, 0.92f, 1};
constexpr Color kPupil{0.05f, 0.05f, 0.05f, 1};
constexpr Color kBoot{0.16f, 0.11f, 0.08f, 1};
constexpr Color kPieCrust{0.82f, 0.55f, 0.24f, 1};
constexpr Color kCup{0.93f, 0.93f, 0.9f, 1};
constexpr Color kTea{0.45f, 0.22f, 0.08f, 1};

struct DefenderLook {
    const char* name;
    float side;  // -1 the left door, +1 the right
    Color jacket;
    Color trousers;
    Color hat;
    bool cap;    // a peaked cap; else a knitted hat
};

constexpr DefenderLook kPelko{"Pelko", -1.0f, {0.62f, 0.2f, 0.14f, 1}, {0.15f, 0.2f, 0.35f, 1}, {0.2f, 0.22f, 0.3f, 1}, true};
constexpr DefenderLook kVexo{"Vexo", 1.0f, {0.2f, 0.46f, 0.24f, 1}, {0.32f, 0.24f, 0.15f, 1}, {0.85f, 0.7f, 0.15f, 1}, false};

Vec3 standingSpot(float side) { return {side * kStandX, 0.0f, kStandZ}; }
// Along the wall towards the doorway, turned a little to the guard, so he watches the kick
// side on.
float facingYaw(float side) { return std::atan2(-side * kTurnToGuard, 1.0f) * 180.0f / 3.14159265f; }

void leg(eng::World& world, eng::GameObject* parent, const DefenderLook& look) {
    kit::mesh(world, parent, "leg", Primitive::Capsule, {0.0f, -0.25f, 0.0f}, {0.15f, 0.25f, 0.15f}, kit::matte(look.trousers));
    kit::box(world, parent, "boot", {0.0f, -0.47f, 0.05f}, {0.15f, 0.09f, 0.26f}, kBoot);
}

// A defender: origin between the feet, facing +z. The kicking leg, the one nearer the guard,
// turns at the hip under "body/legKick", so the kick can swing it forward.
eng::GameObject* buildFigure(eng::World& world, eng::GameObject* parent, const DefenderLook& look) {
    eng::GameObject* figure = world.create(look.name, parent);
    eng::GameObject* body = world.create("body", figure);
    eng::GameObject* standing = world.create("legStand", body);
    standing->transform.localPosition = {look.side * 0.12f, 0.5f, 0.0f};
    leg(world, standing, look);
    eng::GameObject* kicking = world.create("legKick", body);
    kicking->transform.localPosition = {-look.side * 0.12f, 0.5f, 0.0f};
    leg(world, kicking, look);

    kit::mesh(world, body, "torso", Primitive::Sphere, {0.0f, 0.82f, 0.0f}, {0.54f, 0.6f, 0.36f}, kit::matte(look.jacket));
    for (float s : {-1.0f, 1.0f}) {
        eng::GameObject* arm = world.create(s < 0 ? "armLeft" : "armRight", body);
        arm->transform.localPosition = {0.31f * s, 0.98f, 0.0f};
        arm->transform.localRotation = eng::Quat::euler(0.0f, 0.0f, 18.0f * s);
        kit::mesh(world, arm, "sleeve", Primitive::Capsule, {0.0f, -0.2f, 0.0f}, {0.12f, 0.2f, 0.12f}, kit::matte(look.jacket));
        kit::mesh(world, arm, "hand", Primitive::Sphere, {0.0f, -0.42f, 0.0f}, {0.1f, 0.1f, 0.1f}, kit::matte(kSkin));
    }
    eng::GameObject* head = world.create("head", body);
    head->transform.localPosition = {0.0f, 1.28f, 0.02f};
    kit::mesh(world, head, "face", Primitive::Sphere, {0.0f, 0.0f, 0.0f}, {0.34f, 0.34f, 0.32f}, kit::matte(kSkin));
    kit::mesh(world, head, "nose", Primitive::Sphere, {0.0f, -0.02f, 0.16f}, {0.08f, 0.07f, 0.08f}, kit::matte({0.8f, 0.5f, 0.42f, 1}));
    for (float s : {-1.0f, 1.0f}) {
        kit::mesh(world, head, s < 0 ? "eyeLeft" : "eyeRight", Primitive::Sphere, {0.07f * s, 0.05f, 0.14f}, {0.08f, 0.08f, 0.05f},
                  kit::matte(kEyeWhite));
        kit::mesh(world, head, s < 0 ? "pupilLeft" : "pupilRight", Primitive::Sphere, {0.07f * s, 0.05f, 0.165f},
                  {0.035f, 0.035f, 0.02f}, kit::matte(kPupil));
    }
    if (look.cap) {
        kit::mesh(world, head, "cap", Primitive::Cylinder, {0.0f, 0.14f, 0.0f}, {0.35f, 0.05f, 0.35f}, kit::matte(look.hat));
        kit::box(world, head, "peak", {0.0f, 0.1f, 0.2f}, {0.26f, 0.02f, 0.14f}, look.hat);
    } else {
        kit::mesh(world, head, "hat", Primitive::Sphere, {0.0f, 0.11f, -0.01f}, {0.36f, 0.24f, 0.34f}, kit::matte(look.hat));
        kit::mesh(world, head, "bobble", Primitive::Sphere, {0.0f, 0.25f, -0.01f}, {0.09f, 0.09f, 0.09f}, kit::matte(look.hat));
    }

    figure->transform.localPosition = standingSpot(look.side);
    figure->transform.localRotation = eng::Quat::euler(0.0f, facingYaw(look.side), 0.0f);
    return figure;
}

// Standing by, breathing; and the kick: the leg swung up to the gift at hip height with the body
// leaning back and the arms thrown out, held a moment, then back to standing.
eng::Animator* kickAnimator(eng::World& world, eng::GameObject* figure, eng::GameObject* sounds) {
    auto* anim = figure->AddComponent<eng::Animator>();
    anim->addState(kIdle, kit::clip(kIdle, kIdleSeconds,
                                    {{"body/torso", AnimProperty::ScaleY, {{0.0f, 0.6f}, {kIdleSeconds / 2, 0.625f}, {kIdleSeconds, 0.6f}}},
                                     {"body/legKick", AnimProperty::RotationX, {{0.0f, 0.0f}, {kIdleSeconds, 0.0f}}},
                                     {"body", AnimProperty::RotationX, {{0.0f, 0.0f}, {kIdleSeconds, 0.0f}}}},
                                    true));
    const float t = kFootUp;
    anim->addState(OboronaPelkoVexo::kKick,
                   kit::clip(OboronaPelkoVexo::kKick, kKickSeconds,
                             {{"body/legKick", AnimProperty::RotationX, {{0.0f, 0.0f}, {t, -140.0f}, {0.4f, -140.0f}, {kKickSeconds, 0.0f}}},
                              {"body", AnimProperty::RotationX, {{0.0f, 0.0f}, {t, -22.0f}, {0.4f, -22.0f}, {kKickSeconds, 0.0f}}},
                              {"body/armLeft", AnimProperty::RotationX, {{0.0f, 0.0f}, {t, -50.0f}, {0.4f, -50.0f}, {kKickSeconds, 0.0f}}},
                              {"body/armRight", AnimProperty::RotationX, {{0.0f, 0.0f}, {t, 40.0f}, {0.4f, 40.0f}, {kKickSeconds, 0.0f}}}}));
    anim->defaultState = kIdle;
    anim->transitions.push_back({OboronaPelkoVexo::kKick, kIdle, {}, true, 1.0f});

    eng::EventList thud;
    thud.add(kit::speaker(world, sounds, std::string(figure->name) + "Kick", kKickSound), &eng::AudioSource::Play);
    anim->addEvent(OboronaPelkoVexo::kKick, 0.0f, thud);
    eng::EventList whoosh;
    whoosh.add(kit::speaker(world, sounds, std::string(figure->name) + "Throw", kThrowSound), &eng::AudioSource::Play);
    anim->addEvent(OboronaPelkoVexo::kKick, kWhooshAfter, whoosh);
    return anim;
}

// At the kicking foot, aimed out of the doorway.
eng::GameObject* launchPoint(eng::World& world, eng::GameObject* parent, const std::string& name, float side) {
    eng::GameObject* point = world.create(name, parent);
    const float yaw = facingYaw(side) * 3.14159265f / 180.0f;
    const Vec3 at = standingSpot(side) + Vec3{std::sin(yaw), 0.0f, std::cos(yaw)} * kFootReach + Vec3{0.0f, kLaunchHeight, 0.0f};
    const Vec3 aim{side * kAimOutside.x, kAimOutside.y, kAimOutside.z};
    point->transform.localPosition = at;
    point->transform.localRotation = eng::Quat::lookRotation(aim - at);
    return point;
}

// A hidden template: a body that flies when pushed and is gone a little later.
eng::GameObject* giftTemplate(eng::World& world, eng::GameObject* parent, const std::string& name) {
    eng::GameObject* gift = world.create(name, parent);
    auto* body = gift->AddComponent<eng::Rigidbody>();
    body->mass = kGiftMass;
    body->collisionDetection = eng::CollisionDetection::Continuous;
    gift->AddComponent<destroyTimer>()->destTime = kGiftLife;
    return gift;
}

eng::GameObject* pieTemplate(eng::World& world, eng::GameObject* parent) {
    eng::GameObject* pie = giftTemplate(world, parent, "bulletPirog");
    pie->AddComponent<eng::SphereCollider>()->radius = 0.1f;
    kit::mesh(world, pie, "crust", Primitive::Sphere, {}, {0.24f, 0.1f, 0.17f}, kit::matte(kPieCrust));
    pie->SetActive(false);
    return pie;
}

eng::GameObject* cupTemplate(eng::World& world, eng::GameObject* parent) {
    eng::GameObject* cup = giftTemplate(world, parent, "bulletChai");
    cup->AddComponent<eng::BoxCollider>()->size = {0.12f, 0.14f, 0.12f};
    kit::mesh(world, cup, "cup", Primitive::Cylinder, {}, {0.11f, 0.065f, 0.11f}, kit::matte(kCup));
    kit::mesh(world, cup, "tea", Primitive::Cylinder, {0.0f, 0.058f, 0.0f}, {0.095f, 0.01f, 0.095f}, kit::matte(kTea));
    kit::box(world, cup, "handle", {0.07f, 0.0f, 0.0f}, {0.03f, 0.08f, 0.02f}, kCup);
    cup->SetActive(false);
    return cup;
}

// Shown with the door view's hint, so only while facing that door.
void giftControl(eng::World& world, eng::GameObject* doorView, float side, const std::string& action, const kit::Words& caption,
                 OboronaPelkoVexo* defence, void (OboronaPelkoVexo::*give)()) {
    kit::ButtonStyle style;
    style.face = kGiftFace;
    style.fontSize = 36;
    const eng::Vec2 at{side < 0 ? kPelkoGiftX : kGiftAt.x, kGiftAt.y};
    kit::button(world, doorView, action, caption, {at, kGiftSize}, style)->onClick.add(defence, give);
}

} // namespace

OboronaPelkoVexo* buildDefenders(eng::World& world, const NightManagers& night, eng::GameObject* sounds) {
    // Never hidden, so a gift is taken whatever the office shows.
    eng::GameObject* root = world.create("OboronaPelkoVexo");
    auto* defence = root->AddComponent<OboronaPelkoVexo>();
    defence->SpeedAim = kSpeedAim;

    // The figures stand in the room, so the dark of a power-out hides them with it.
    eng::GameObject* room = night.energy->room;
    defence->animPelko = kickAnimator(world, buildDefenderFigure(world, room, true), sounds);
    defence->animVexo = kickAnimator(world, buildDefenderFigure(world, room, false), sounds);
    defence->pointP = launchPoint(world, root, "pointP", kPelko.side);
    defence->pointCh = launchPoint(world, root, "pointCh", kVexo.side);
    defence->bulletPirog = pieTemplate(world, root);
    defence->bulletChai = cupTemplate(world, root);

    giftControl(world, night.controls->leftButton, kPelko.side, "kickingPelko", kit::tr("defenders.givePelko"), defence, &OboronaPelkoVexo::kickingPelko);
    giftControl(world, night.controls->rightButton, kVexo.side, "kickingVexo", kit::tr("defenders.giveVexo"), defence, &OboronaPelkoVexo::kickingVexo);
    return defence;
}

eng::GameObject* buildDefenderFigure(eng::World& world, eng::GameObject* parent, bool pelko) {
    eng::GameObject* figure = buildFigure(world, parent, pelko ? kPelko : kVexo);
    look::wearDefenderSkins(figure);
    return figure;
}

} // namespace scenes::office
