#include "scenes/office/OfficeRoom.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"
#include "game/office/deathScream.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/look/OfficeDressing.h"
#include "scenes/look/TurnEase.h"
#include "scenes/office/NightManagers.h"
#include "scenes/office/OfficeLayout.h"

namespace scenes::office {
namespace {

using eng::AnimProperty;
using eng::Primitive;
using eng::Vec3;

// ---- the view (the player sits at the origin facing +z, the monitor ahead)
constexpr Vec3 kEye{0.0f, 1.6f, 0.0f};
constexpr float kFieldOfView = 65.0f;
constexpr float kTurnSeconds = 0.35f;
constexpr float kMonitorTiltSeconds = 0.5f;
constexpr float kMonitorTilt = 25.0f;  // degrees the view dips to the monitor
// View codes and the facing each turns to: back has two codes so turns keep their sense.
constexpr int kViewCodes[] = {0, 1, 2, -1, -2};

// ---- the room
constexpr eng::Vec3 kCeiling{0.0f, 2.8f, 0.0f};  // where the room's lamps hang
constexpr float kOutsideLength = 2.6f;  // the stretch of corridor seen through a doorway
constexpr eng::Color kWall{0.2f, 0.205f, 0.21f};
constexpr eng::Color kFloor{0.13f, 0.125f, 0.12f};
constexpr eng::Color kDark{0.02f, 0.02f, 0.03f};
constexpr eng::Color kConcrete{0.16f, 0.16f, 0.17f};
constexpr eng::Color kDesk{0.35f, 0.24f, 0.15f};
constexpr eng::Color kBlackPlastic{0.1f, 0.1f, 0.1f};
// ---- the telephone
constexpr eng::Vec3 kTelephoneAt{0.75f, 0.91f, 1.36f};  // on a directory, high enough to clear the controls
constexpr eng::Color kDirectory{0.35f, 0.1f, 0.08f};
constexpr eng::Color kPhonePlastic{0.62f, 0.55f, 0.42f};
constexpr eng::Color kPhoneDial{0.85f, 0.82f, 0.72f};

// The player's head: a state per view code, and the dip to the monitor and back. Events
// at the ends hand over to RoomControls.
eng::Animator* buildViewAnimator(eng::GameObject* head, RoomControls* controls) {
    auto* anim = head->AddComponent<eng::Animator>();
    for (int code : kViewCodes) {
        float yaw = 90.0f * static_cast<float>(code);
        const std::string state = RoomControls::viewState(code);
        anim->addState(state, kit::clip(state, kTurnSeconds,
                                        {{"", AnimProperty::RotationY, {{0.0f, yaw}, {kTurnSeconds, yaw}}},
                                         {"", AnimProperty::RotationX, {{0.0f, 0.0f}, {kTurnSeconds, 0.0f}}}}));
    }
    anim->addState(RoomControls::kOpenTV,
                   kit::clip(RoomControls::kOpenTV, kMonitorTiltSeconds,
                             {{"", AnimProperty::RotationX, {{0.0f, 0.0f}, {kMonitorTiltSeconds, kMonitorTilt}}}}));
    anim->addState(RoomControls::kCloseTV,
                   kit::clip(RoomControls::kCloseTV, kMonitorTiltSeconds,
                             {{"", AnimProperty::RotationX, {{0.0f, kMonitorTilt}, {kMonitorTiltSeconds, 0.0f}}}}));
    anim->defaultState = RoomControls::viewState(0);

    auto equals = [](int code) {
        return std::vector<eng::AnimatorCondition>{
            {RoomControls::kCamRotate, eng::AnimatorCondition::Mode::Equals, static_cast<float>(code)}};
    };
    for (int from : kViewCodes)
        for (int to : kViewCodes)
            if (from != to)
                anim->transitions.push_back(
                    {RoomControls::viewState(from), RoomControls::viewState(to), equals(to), false, 1.0f});
    // Lowering the monitor ends facing wherever the view code points.
    for (int to : kViewCodes)
        anim->transitions.push_back({RoomControls::kCloseTV, RoomControls::viewState(to), equals(to), true, 1.0f});

    eng::EventList opened;
    opened.add(controls, &RoomControls::OnTVOpen);
    anim->addEvent(RoomControls::kOpenTV, kMonitorTiltSeconds, opened);
    eng::EventList closed;
    closed.add(controls, &RoomControls::OnTVClose);
    anim->addEvent(RoomControls::kCloseTV, kMonitorTiltSeconds, closed);
    for (int code : kViewCodes) {
        eng::EventList settled;
        settled.add(controls, &RoomControls::AllowCameraMove);
        anim->addEvent(RoomControls::viewState(code), kTurnSeconds, settled);
    }
    return anim;
}

// A side wall with its doorway, and the stretch of dark corridor beyond it where he stands
// when he comes; the door's lamp lights that stretch.
void buildSideWall(eng::World& world, eng::GameObject* room, const std::string& name, float side) {
    eng::GameObject* wall = world.create(name, room);
    const float x = side * (kSideWallFace + kSideWallOuter) / 2;
    const float thick = kSideWallOuter - kSideWallFace;
    const float doorBack = kDoorZ - kDoorwayWidth / 2;
    const float doorFront = kDoorZ + kDoorwayWidth / 2;
    kit::box(world, wall, "back", {x, kRoomHeight / 2, (doorBack - kRoomHalf) / 2}, {thick, kRoomHeight, doorBack + kRoomHalf}, kWall);
    kit::box(world, wall, "front", {x, kRoomHeight / 2, (doorFront + kRoomHalf) / 2}, {thick, kRoomHeight, kRoomHalf - doorFront},
             kWall);
    kit::box(world, wall, "lintel", {x, (kDoorwayHeight + kRoomHeight) / 2, kDoorZ}, {thick, kRoomHeight - kDoorwayHeight, kDoorwayWidth},
             kWall);

    eng::GameObject* out = world.create("outside", wall);
    out->transform.localPosition = {side * (kSideWallOuter + kOutsideLength / 2), 0.0f, kDoorZ};
    kit::box(world, out, "floor", {0.0f, -0.05f, 0.0f}, {kOutsideLength, 0.1f, kDoorwayWidth + 0.6f}, kFloor);
    kit::box(world, out, "ceiling", {0.0f, kDoorwayHeight + 0.35f, 0.0f}, {kOutsideLength, 0.1f, kDoorwayWidth + 0.6f}, kConcrete);
    for (float end : {-1.0f, 1.0f})
        kit::box(world, out, end < 0 ? "wallBack" : "wallFront", {0.0f, kDoorwayHeight / 2 + 0.2f, end * (kDoorwayWidth / 2 + 0.35f)},
                 {kOutsideLength, kDoorwayHeight + 0.4f, 0.1f}, kConcrete);
    kit::box(world, out, "end", {side * kOutsideLength / 2, kDoorwayHeight / 2 + 0.2f, 0.0f},
             {0.1f, kDoorwayHeight + 0.4f, kDoorwayWidth + 0.6f}, kDark);
}

// An old desk telephone in pale plastic on a thick directory, at the desk's right where the
// chair's view and the controls leave it in sight: a base with its dial, the handset across
// its cradle, a cord.
// The handset ("telephone/handset") is what shakes while it rings.
eng::GameObject* buildTelephone(eng::World& world, eng::GameObject* parent) {
    eng::GameObject* phone = world.create("telephone", parent);
    phone->transform.localPosition = kTelephoneAt;
    phone->transform.localRotation = eng::Quat::euler(0.0f, -20.0f, 0.0f);
    kit::box(world, phone, "directory", {0.0f, -0.06f, 0.0f}, {0.3f, 0.12f, 0.26f}, kDirectory);
    kit::box(world, phone, "base", {0.0f, 0.04f, 0.0f}, {0.24f, 0.08f, 0.2f}, kPhonePlastic, {-8.0f, 0.0f, 0.0f});
    kit::mesh(world, phone, "dial", Primitive::Cylinder, {0.0f, 0.09f, -0.04f}, {0.1f, 0.01f, 0.1f}, kit::matte(kPhoneDial), {-20.0f, 0.0f, 0.0f});
    eng::GameObject* handset = world.create("handset", phone);
    handset->transform.localPosition = {0.0f, 0.12f, 0.05f};
    kit::mesh(world, handset, "grip", Primitive::Capsule, {0.0f, 0.0f, 0.0f}, {0.05f, 0.14f, 0.05f}, kit::matte(kPhonePlastic),
              {0.0f, 0.0f, 90.0f});
    for (float end : {-1.0f, 1.0f})
        kit::box(world, handset, end < 0 ? "earpiece" : "mouthpiece", {end * 0.12f, -0.01f, 0.0f}, {0.07f, 0.045f, 0.07f}, kPhonePlastic);
    kit::mesh(world, phone, "cord", Primitive::Cylinder, {-0.14f, 0.03f, 0.02f}, {0.015f, 0.05f, 0.015f}, kit::matte(kBlackPlastic),
              {0.0f, 0.0f, 70.0f});
    return phone;
}

} // namespace

OfficeRoom buildOfficeRoom(eng::World& world, const NightManagers& night) {
    OfficeRoom out;
    out.game = world.create("game");
    night.energy->game = out.game;

    // ---- the guard's head
    eng::GameObject* head = world.create("roomCamera", out.game);
    head->tag = "MainCamera";
    head->transform.localPosition = kEye;
    out.roomCamera = head->AddComponent<eng::Camera>();
    out.roomCamera->fieldOfView = kFieldOfView;
    out.listener = head->AddComponent<eng::AudioListener>();
    night.controls->cameraAnimator = buildViewAnimator(head, night.controls);
    auto* ease = head->AddComponent<look::TurnEase>();
    ease->seconds = kTurnSeconds;
    ease->controls = night.controls;

    // ---- the room
    eng::GameObject* room = world.create("room", out.game);
    night.energy->room = room;
    kit::box(world, room, "floor", {0.0f, -0.05f, 0.0f}, {5.0f, 0.1f, 5.0f}, kFloor);
    kit::box(world, room, "ceiling", {0.0f, 3.0f, 0.0f}, {5.0f, 0.1f, 5.0f}, kWall);
    kit::box(world, room, "frontWall", {0.0f, 1.5f, 2.5f}, {5.0f, 3.0f, 0.1f}, kWall);
    kit::box(world, room, "backWall", {0.0f, 1.5f, -2.5f}, {5.0f, 3.0f, 0.1f}, kWall);
    buildSideWall(world, room, "leftWall", -1.0f);
    buildSideWall(world, room, "rightWall", 1.0f);
    kit::box(world, room, "desk", {0.0f, 0.75f, 1.1f}, {1.8f, 0.08f, 0.8f}, kDesk);
    kit::box(world, room, "monitor", {0.0f, 1.1f, 1.3f}, {0.7f, 0.45f, 0.3f}, kBlackPlastic);
    look::dressOffice(world, room, night.energy);
    // One tired tube over the desk: enough to read the room, not to feel safe in it.
    // It throws the desk's and the chair's shadows on the floor, aimed straight down.
    eng::Light* lamp = kit::light(world, room, "ceilingLamp", kCeiling, {0.85f, 0.9f, 0.82f}, 0.6f);
    lamp->shadows = true;
    lamp->transform().localRotation = eng::Quat::euler(90.0f, 0.0f, 0.0f);

    // ---- the power-out: only the emergency lamp and the dark
    eng::GameObject* roomDeath = world.create("room_death", out.game);
    night.energy->room_death = roomDeath;
    kit::light(world, roomDeath, "emergencyLamp", kCeiling, {0.6f, 0.05f, 0.05f}, 0.3f);
    kit::box(world, roomDeath, "darkness", {0.0f, 1.5f, 0.0f}, {4.9f, 2.9f, 4.9f}, kDark)
        ->GetComponent<eng::MeshRenderer>()->material->unlit = true;
    look::buildPowerOutLook(world, roomDeath);
    roomDeath->SetActive(false);

    // ---- the telephone on the desk
    out.telephone = buildTelephone(world, out.game);
    night.energy->telephone = out.telephone;
    night.dying->telephone = out.telephone;
    return out;
}

} // namespace scenes::office
