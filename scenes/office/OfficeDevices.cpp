#include "scenes/office/OfficeDevices.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Tappable.h"
#include "engine/render/Light.h"
#include "engine/ui/Text.h"
#include "game/office/CCTV.h"
#include "game/office/DoorManager.h"
#include "game/office/RoomControls.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/DoorwayLight.h"
#include "scenes/office/OfficeLayout.h"

namespace scenes::office {
namespace {

using eng::AnimProperty;
using eng::Vec3;

// ---- doors
constexpr float kDoorDropSeconds = 0.3f;
constexpr float kPanelRaised = 3.2f;
constexpr float kPanelShut = 1.1f;
constexpr eng::Color kDoorSteel{0.4f, 0.42f, 0.45f};
// ---- lights
constexpr float kSwitchZ = -0.6f;
constexpr float kLightSeconds = 0.05f;
constexpr float kBeamAngle = 66.0f;  // degrees across the lamp's cone
constexpr eng::Color kSwitch{0.8f, 0.75f, 0.3f};
// ---- the controls' lamps: lit while the door is shut or the light is on
constexpr const char* kShutMark = "shutMark";
constexpr const char* kLitMark = "litMark";
constexpr eng::Color kLampDark{0.05f, 0.05f, 0.05f};
constexpr eng::Color kShutRed{1.0f, 0.12f, 0.08f};
constexpr eng::Color kLitWhite{1.0f, 0.95f, 0.7f};
// ---- sounds of the bank
constexpr const char* kPelkoCue = "kick";   // the defender at the left stirs
constexpr const char* kVexoCue = "throw";   // the one at the right
constexpr const char* kDoorSound = "door";
constexpr const char* kLampSound = "light_buzz";

// Two states switched by a bool parameter: `offState` while false, `onState` while true,
// each a short clip moving one property of the child `path` to its end value and showing the
// child `mark` (the control's lamp) only in the on state. The scene starts in a still
// RoomControls::kIdle state at the off value.
eng::Animator* toggleAnimator(eng::GameObject* o, const std::string& parameter, const std::string& offState,
                              const std::string& onState, const std::string& path, AnimProperty property, float offValue,
                              float onValue, float seconds, const std::string& mark) {
    auto* anim = o->AddComponent<eng::Animator>();
    auto move = [&](const std::string& name, float from, float to, float shown) {
        return kit::clip(name, seconds,
                         {{path, property, {{0.0f, from}, {seconds, to}}},
                          {mark, AnimProperty::Active, {{0.0f, shown}, {seconds, shown}}}});
    };
    anim->addState(offState, move(offState, onValue, offValue, 0.0f));
    anim->addState(onState, move(onState, offValue, onValue, 1.0f));
    anim->addState(RoomControls::kIdle, move(RoomControls::kIdle, offValue, offValue, 0.0f));
    anim->defaultState = RoomControls::kIdle;
    anim->transitions.push_back(
        {RoomControls::kIdle, onState, {{parameter, eng::AnimatorCondition::Mode::If, 0.0f}}, false, 1.0f});
    anim->transitions.push_back({offState, onState, {{parameter, eng::AnimatorCondition::Mode::If, 0.0f}}, false, 1.0f});
    anim->transitions.push_back({onState, offState, {{parameter, eng::AnimatorCondition::Mode::IfNot, 0.0f}}, false, 1.0f});
    return anim;
}

// A steel door in a side wall: shut while RoomControls::kClose is true (the panel drops into the frame).
eng::Animator* buildDoor(eng::World& world, eng::GameObject* parent, const std::string& name, float side) {
    eng::GameObject* door = world.create(name, parent);
    door->transform.localPosition = {side * kDoorX, 0.0f, kDoorZ};
    // A steel frame standing proud of the wall; the raised panel hides in the lintel.
    const float face = side * (kSideWallFace - kDoorX) + side * -0.01f;
    kit::box(world, door, "frame", {face, kDoorwayHeight + 0.04f, 0.0f}, {0.06f, 0.08f, kDoorwayWidth + 0.16f}, kDoorSteel);
    for (float end : {-1.0f, 1.0f})
        kit::box(world, door, end < 0 ? "jambBack" : "jambFront", {face, kDoorwayHeight / 2, end * (kDoorwayWidth / 2 + 0.04f)},
                 {0.06f, kDoorwayHeight, 0.08f}, kDoorSteel);
    kit::box(world, door, "panel", {0.0f, kPanelRaised, 0.0f}, {0.1f, 2.2f, 1.2f}, kDoorSteel);
    // Over the frame, a lamp that burns red while the door is shut.
    kit::box(world, door, "shutLamp", {face, kDoorwayHeight + 0.2f, 0.0f}, {0.03f, 0.09f, 0.3f}, kLampDark);
    kit::mesh(world, door, kShutMark, eng::Primitive::Box, {face - side * 0.01f, kDoorwayHeight + 0.2f, 0.0f}, {0.02f, 0.07f, 0.27f},
              kit::glowing(kShutRed, kShutRed))
        ->SetActive(false);
    auto* tap = door->AddComponent<eng::Tappable>();
    tap->center = {0.0f, 1.1f, 0.0f};
    tap->size = {0.3f, 2.2f, 1.2f};
    return toggleAnimator(door, RoomControls::kClose, RoomControls::kDoorOpen, RoomControls::kDoorClosed, "panel",
                          AnimProperty::PositionY, kPanelRaised, kPanelShut, kDoorDropSeconds, kShutMark);
}

// A switch beside a door and the lamp it lights over the doorway.
eng::Animator* buildLight(eng::World& world, eng::GameObject* parent, const std::string& name, float side) {
    eng::GameObject* sw = world.create(name, parent);
    sw->transform.localPosition = {side * (kDoorX - 0.05f), 1.2f, kSwitchZ};
    kit::box(world, sw, "plate", {0.0f, 0.0f, 0.0f}, {0.05f, 0.3f, 0.2f}, kSwitch);
    // Its face: a dark window that glows while the lamp is lit.
    kit::box(world, sw, "window", {-side * 0.03f, 0.06f, 0.0f}, {0.01f, 0.1f, 0.14f}, kLampDark);
    kit::mesh(world, sw, kLitMark, eng::Primitive::Box, {-side * 0.037f, 0.06f, 0.0f}, {0.006f, 0.085f, 0.125f},
              kit::glowing(kLitWhite, kLitWhite))
        ->SetActive(false);
    // Over the corridor just outside, aimed down through the doorway and a little inwards,
    // so whoever stands there is lit from above.
    eng::Light* lamp = kit::light(world, sw, "beam", {side * 0.55f, 1.0f, kDoorZ - kSwitchZ}, {1.0f, 0.95f, 0.8f}, 2.5f, 5.0f);
    lamp->type = eng::LightType::Spot;
    // Narrow enough that the cone ends inside the doorway: a wider one lit the front wall's
    // corner through the side wall.
    lamp->spotAngle = kBeamAngle;
    // Whoever stands in the lit doorway throws his shadow into the room, swaying as he does.
    lamp->shadows = true;
    lamp->movingShadows = true;
    eng::GameObject* beam = lamp->gameObject();
    beam->transform.localRotation = eng::Quat::lookRotation(Vec3{-side * 0.45f, -1.0f, 0.0f});
    eng::AudioSource* buzz = kit::speaker(world, beam, "buzz", kLampSound);
    buzz->loop = true;
    buzz->playOnAwake = true;
    beam->SetActive(false);
    auto* tap = sw->AddComponent<eng::Tappable>();
    tap->size = {0.3f, 0.5f, 0.4f};
    return toggleAnimator(sw, RoomControls::kLight, RoomControls::kLightOff, RoomControls::kLightOn, "beam",
                          AnimProperty::Active, 0.0f, 1.0f, kLightSeconds, kLitMark);
}

// The device's taps, with the refusal and the two defenders' cues it sounds.
void addDevice(eng::World& world, eng::Animator* device, eng::GameObject* sounds, RoomControls* controls, int index) {
    eng::GameObject* group = world.create(device->gameObject()->name + "Sounds", sounds);
    auto* d = device->gameObject()->AddComponent<Horror::DoorManager>();
    d->contrl = controls;
    d->index = index;
    d->aud_error = kit::speaker(world, group, "aud_error", kRefusalSound);
    d->aud_pelko = kit::speaker(world, group, "aud_pelko", kPelkoCue);
    d->aud_vexo = kit::speaker(world, group, "aud_vexo", kVexoCue);
}

// The door sounds as its panel starts to move either way.
void addDoorSound(eng::World& world, eng::Animator* door, eng::GameObject* sounds) {
    eng::AudioSource* sound = kit::speaker(world, world.create(door->gameObject()->name + "Moves", sounds), "doorSound", kDoorSound);
    for (const char* state : {RoomControls::kDoorOpen, RoomControls::kDoorClosed}) {
        eng::EventList moves;
        moves.add(sound, &eng::AudioSource::Play);
        door->addEvent(state, 0.0f, moves);
    }
}

} // namespace

void buildDevices(eng::World& world, eng::GameObject* game, eng::GameObject* sounds, RoomControls* controls) {
    // In DoorManager's index order: the doors, then the lights.
    eng::Animator* devices[] = {buildDoor(world, game, "leftDoor", -1.0f), buildDoor(world, game, "rightDoor", 1.0f),
                                buildLight(world, game, "leftLight", -1.0f), buildLight(world, game, "rightLight", 1.0f)};
    controls->leftDoor = devices[0];
    controls->rightDoor = devices[1];
    controls->leftLight = devices[2];
    controls->rightLight = devices[3];
    for (int i = 0; i < 4; ++i) addDevice(world, devices[i], sounds, controls, i);
    addDoorSound(world, devices[0], sounds);
    addDoorSound(world, devices[1], sounds);
}

void darkenDoorways(RoomControls* controls, const std::vector<eng::GameObject*>& figures) {
    for (std::size_t d = 0; d < figures.size(); ++d) {
        auto* dark = figures[d]->AddComponent<look::DoorwayLight>();
        dark->controls = controls;
        dark->figure = figures[d];
        dark->right = d == 1;
    }
}

} // namespace scenes::office
