#include "scenes/office/OfficeScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Tappable.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/office/CCTV.h"
#include "game/office/CameraView.h"
#include "game/office/DoorManager.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"
#include "game/office/SaveManager.h"
#include "game/office/deathScream.h"
#include "game/office/lookTimer.h"
#include "game/office/randomDeath.h"
#include "game/office/sound_Stop.h"
#include "scenes/office/CameraRooms.h"
#include "scenes/office/OfficeLayout.h"
#include "scenes/office/OfficeParts.h"
#include "scenes/look/Atmosphere.h"
#include "scenes/look/EndScreens.h"
#include "scenes/look/OfficeDressing.h"
#include "scenes/look/Screamer.h"
#include "scenes/look/TelephoneCall.h"
#include "scenes/look/TurnEase.h"

namespace scenes {
namespace {

using namespace scenes::office;
using eng::AnimProperty;
using eng::Primitive;
using eng::Vec2;
using eng::Vec3;

// ---- scene values
// A two-minute night: night 1's reserve (250 s at the lowest drain) outlasts it with room for
// doors and lights, while the late nights' reserves do not without the kitchen's help.
constexpr float kSecondsPerHour = 20.0f;
constexpr int kBottles = 4;
constexpr int kScreamers = 3;
constexpr int kDeathObjects = 5;  // randomDeath's fifth is the window intruder's own

// ---- the room's layout (the player sits at the origin facing +z, the monitor ahead)
constexpr Vec3 kEye{0.0f, 1.6f, 0.0f};
constexpr float kSwitchZ = -0.6f;
constexpr float kOutsideLength = 2.6f;  // the stretch of corridor seen through a doorway
constexpr float kDoorDropSeconds = 0.3f;
constexpr float kLightSeconds = 0.05f;
constexpr float kTurnSeconds = 0.35f;
constexpr float kMonitorTiltSeconds = 0.5f;
constexpr float kMonitorTilt = 25.0f;  // degrees the view dips to the monitor

// ---- colours
constexpr eng::Color kWall{0.2f, 0.205f, 0.21f};
constexpr eng::Color kFloor{0.13f, 0.125f, 0.12f};
constexpr eng::Color kDoorSteel{0.4f, 0.42f, 0.45f};
constexpr eng::Color kDark{0.02f, 0.02f, 0.03f};
constexpr eng::Color kSwitch{0.8f, 0.75f, 0.3f};
constexpr eng::Color kHudText{0.9f, 0.9f, 0.85f};

// ---- sounds of the bank
constexpr const char* kRefusalSound = "refusal";
constexpr const char* kPelkoCue = "kick";      // the defender at the left stirs
constexpr const char* kVexoCue = "throw";      // the one at the right
constexpr const char* kDoorSound = "door";
constexpr const char* kLampSound = "light_buzz";
constexpr const char* kHumSound = "ambience_office";
constexpr const char* kScreamerSound = "screamer";
constexpr const char* kTurnSound = "footstep";   // the chair scrapes as the guard turns
constexpr const char* kDrinkSound = "drink";

// What the telephone says on nights 1 to 5.
const char* const kCallLines[] = {
    "Hello? First night, right? Watch the cameras, mind the power, and you'll be fine. Probably.",
    "Night two. He moved quicker last night than he used to. Light the doorway before you trust it.",
    "They cut the power again. Every door and every light you use, you pay for by four o'clock.",
    "If you hear him at the door, don't look away. I looked away once. Just... don't.",
    "This is the last tape I made. If you can hear it, he already knows your doors.",
};

// View codes and the facing each turns to: back has two codes so turns keep their sense.
constexpr int kViewCodes[] = {0, 1, 2, -1, -2};

std::string viewState(int code) { return "CamRotate" + std::to_string(code); }

// The player's head: a state per view code, and the dip to the monitor and back. Events
// at the ends hand over to RoomControls.
eng::Animator* buildViewAnimator(eng::GameObject* head, RoomControls* controls) {
    auto* anim = head->AddComponent<eng::Animator>();
    auto clip = [](const std::string& name, float seconds, std::vector<eng::AnimCurve> curves) {
        auto c = std::make_shared<eng::AnimationClip>();
        c->name = name;
        c->length = seconds;
        c->curves = std::move(curves);
        return c;
    };
    for (int code : kViewCodes) {
        float yaw = 90.0f * static_cast<float>(code);
        anim->addState(viewState(code), clip(viewState(code), kTurnSeconds,
                                             {{"", AnimProperty::RotationY, {{0.0f, yaw}, {kTurnSeconds, yaw}}},
                                              {"", AnimProperty::RotationX, {{0.0f, 0.0f}, {kTurnSeconds, 0.0f}}}}));
    }
    anim->addState("Open-TV", clip("Open-TV", kMonitorTiltSeconds,
                                   {{"", AnimProperty::RotationX, {{0.0f, 0.0f}, {kMonitorTiltSeconds, kMonitorTilt}}}}));
    anim->addState("Close-TV", clip("Close-TV", kMonitorTiltSeconds,
                                    {{"", AnimProperty::RotationX, {{0.0f, kMonitorTilt}, {kMonitorTiltSeconds, 0.0f}}}}));
    anim->defaultState = viewState(0);

    auto equals = [](int code) {
        return std::vector<eng::AnimatorCondition>{{"CamRotate", eng::AnimatorCondition::Mode::Equals, static_cast<float>(code)}};
    };
    for (int from : kViewCodes)
        for (int to : kViewCodes)
            if (from != to) anim->transitions.push_back({viewState(from), viewState(to), equals(to), false, 1.0f});
    // Lowering the monitor ends facing wherever "CamRotate" points.
    for (int to : kViewCodes) anim->transitions.push_back({"Close-TV", viewState(to), equals(to), true, 1.0f});

    eng::EventList opened;
    opened.add(controls, &RoomControls::OnTVOpen);
    anim->addEvent("Open-TV", kMonitorTiltSeconds, opened);
    eng::EventList closed;
    closed.add(controls, &RoomControls::OnTVClose);
    anim->addEvent("Close-TV", kMonitorTiltSeconds, closed);
    for (int code : kViewCodes) {
        eng::EventList settled;
        settled.add(controls, &RoomControls::AllowCameraMove);
        anim->addEvent(viewState(code), kTurnSeconds, settled);
    }
    return anim;
}

// A steel door in a side wall: shut while "Close" is true (the panel drops into the frame).
eng::Animator* buildDoor(eng::World& world, const std::string& name, eng::GameObject* parent, float side) {
    eng::GameObject* door = world.create(name, parent);
    door->transform.localPosition = {side * kDoorX, 0.0f, kDoorZ};
    // A steel frame standing proud of the wall; the raised panel hides in the lintel.
    const float face = side * (kSideWallFace - kDoorX) + side * -0.01f;
    meshObject(world, "frame", door, Primitive::Box, {face, kDoorwayHeight + 0.04f, 0.0f}, {0.06f, 0.08f, kDoorwayWidth + 0.16f},
               kDoorSteel);
    for (float end : {-1.0f, 1.0f})
        meshObject(world, end < 0 ? "jambBack" : "jambFront", door, Primitive::Box,
                   {face, kDoorwayHeight / 2, end * (kDoorwayWidth / 2 + 0.04f)}, {0.06f, kDoorwayHeight, 0.08f}, kDoorSteel);
    meshObject(world, "panel", door, Primitive::Box, {0.0f, 3.2f, 0.0f}, {0.1f, 2.2f, 1.2f}, kDoorSteel);
    auto* tap = door->AddComponent<eng::Tappable>();
    tap->center = {0.0f, 1.1f, 0.0f};
    tap->size = {0.3f, 2.2f, 1.2f};
    return toggleAnimator(door, "Close", "Open", "Closed", "panel", AnimProperty::PositionY, 3.2f, 1.1f,
                          kDoorDropSeconds);
}

// A side wall with its doorway, and the stretch of dark corridor beyond it where he stands
// when he comes; the door's lamp lights that stretch.
void buildSideWall(eng::World& world, eng::GameObject* room, float side, const std::string& name) {
    eng::GameObject* wall = world.create(name, room);
    const float x = side * (kSideWallFace + kSideWallOuter) / 2;
    const float thick = kSideWallOuter - kSideWallFace;
    const float doorBack = kDoorZ - kDoorwayWidth / 2;
    const float doorFront = kDoorZ + kDoorwayWidth / 2;
    meshObject(world, "back", wall, Primitive::Box, {x, kRoomHeight / 2, (doorBack - kRoomHalf) / 2},
               {thick, kRoomHeight, doorBack + kRoomHalf}, kWall);
    meshObject(world, "front", wall, Primitive::Box, {x, kRoomHeight / 2, (doorFront + kRoomHalf) / 2},
               {thick, kRoomHeight, kRoomHalf - doorFront}, kWall);
    meshObject(world, "lintel", wall, Primitive::Box, {x, (kDoorwayHeight + kRoomHeight) / 2, kDoorZ},
               {thick, kRoomHeight - kDoorwayHeight, kDoorwayWidth}, kWall);

    eng::GameObject* out = world.create("outside", wall);
    out->transform.localPosition = {side * (kSideWallOuter + kOutsideLength / 2), 0.0f, kDoorZ};
    const eng::Color concrete{0.16f, 0.16f, 0.17f};
    meshObject(world, "floor", out, Primitive::Box, {0.0f, -0.05f, 0.0f}, {kOutsideLength, 0.1f, kDoorwayWidth + 0.6f}, kFloor);
    meshObject(world, "ceiling", out, Primitive::Box, {0.0f, kDoorwayHeight + 0.35f, 0.0f},
               {kOutsideLength, 0.1f, kDoorwayWidth + 0.6f}, concrete);
    for (float end : {-1.0f, 1.0f})
        meshObject(world, end < 0 ? "wallBack" : "wallFront", out, Primitive::Box,
                   {0.0f, kDoorwayHeight / 2 + 0.2f, end * (kDoorwayWidth / 2 + 0.35f)}, {kOutsideLength, kDoorwayHeight + 0.4f, 0.1f},
                   concrete);
    meshObject(world, "end", out, Primitive::Box, {side * kOutsideLength / 2, kDoorwayHeight / 2 + 0.2f, 0.0f},
               {0.1f, kDoorwayHeight + 0.4f, kDoorwayWidth + 0.6f}, kDark);
}

// A switch beside a door and the lamp it lights over the doorway.
eng::Animator* buildLight(eng::World& world, const std::string& name, eng::GameObject* parent, float side) {
    eng::GameObject* sw = world.create(name, parent);
    sw->transform.localPosition = {side * (kDoorX - 0.05f), 1.2f, kSwitchZ};
    meshObject(world, "plate", sw, Primitive::Box, {0.0f, 0.0f, 0.0f}, {0.05f, 0.3f, 0.2f}, kSwitch);
    eng::GameObject* beam = world.create("beam", sw);
    // Over the corridor just outside, aimed down through the doorway and a little inwards,
    // so whoever stands there is lit from above.
    beam->transform.localPosition = {side * 0.55f, 1.0f, kDoorZ - kSwitchZ};
    beam->transform.localRotation = eng::Quat::lookRotation(Vec3{-side * 0.45f, -1.0f, 0.0f});
    auto* lamp = beam->AddComponent<eng::Light>();
    lamp->type = eng::LightType::Spot;
    lamp->color = {1.0f, 0.95f, 0.8f};
    lamp->intensity = 2.5f;
    lamp->range = 5.0f;
    lamp->spotAngle = 100.0f;
    eng::AudioSource* buzz = speaker(world, "buzz", beam, kLampSound);
    buzz->loop = true;
    buzz->playOnAwake = true;
    beam->SetActive(false);
    auto* tap = sw->AddComponent<eng::Tappable>();
    tap->size = {0.3f, 0.5f, 0.4f};
    return toggleAnimator(sw, "Light", "Off", "On", "beam", AnimProperty::Active, 0.0f, 1.0f, kLightSeconds);
}

eng::GameObject* fullScreenCard(eng::World& world, const std::string& name, eng::GameObject* parent, eng::Color color,
                                const std::string& text) {
    eng::GameObject* card = screenLayer(world, name, parent, color, true);
    label(world, "label", card, text, 90)->color = kHudText;
    card->SetActive(false);
    return card;
}

struct DeviceSounds {
    eng::AudioSource* error = nullptr;
    eng::AudioSource* pelko = nullptr;
    eng::AudioSource* vexo = nullptr;
};

void addDevice(eng::GameObject* device, RoomControls* controls, int index, const DeviceSounds& sounds) {
    auto* d = device->AddComponent<Horror::DoorManager>();
    d->contrl = controls;
    d->index = index;
    d->aud_error = sounds.error;
    d->aud_pelko = sounds.pelko;
    d->aud_vexo = sounds.vexo;
}

DeviceSounds deviceSounds(eng::World& world, eng::GameObject* souns, const std::string& device) {
    eng::GameObject* group = world.create(device + "Sounds", souns);
    return {speaker(world, "aud_error", group, kRefusalSound), speaker(world, "aud_pelko", group, kPelkoCue),
            speaker(world, "aud_vexo", group, kVexoCue)};
}

// The door sounds as its panel starts to move either way.
void addDoorSound(eng::World& world, eng::Animator* door, eng::GameObject* souns) {
    eng::AudioSource* sound = speaker(world, "doorSound", world.create(door->gameObject()->name + "Moves", souns), kDoorSound);
    for (const char* state : {"Open", "Closed"}) {
        eng::EventList moves;
        moves.add(sound, &eng::AudioSource::Play);
        door->addEvent(state, 0.0f, moves);
    }
}


// The handset's lamp and the words of the night's call, under the clock; a tap on the
// handset hangs up.
void buildTelephoneCall(eng::World& world, eng::GameObject* hud, eng::GameObject* phone, CCTV* cctv) {
    auto* call = phone->AddComponent<look::TelephoneCall>();
    auto* tap = phone->AddComponent<eng::Tappable>();
    tap->size = {1.6f, 3.0f, 1.6f};  // the handset is small: a finger-sized target around it
    tap->onDown.add(call, &look::TelephoneCall::hangUp);
    call->source = cctv->telehp_aud;
    for (const auto& clip : cctv->telephoneSound) call->calls.push_back(clip);
    for (const char* line : kCallLines) call->lines.emplace_back(line);
    // Parented to the handset's own object but kept at a world size (the handset is scaled).
    eng::GameObject* lamp = meshObject(world, "callLamp", phone, Primitive::Sphere, {0.0f, 0.6f, -0.3f},
                                       {0.12f, 0.3f, 0.17f}, {0.1f, 0.03f, 0.02f});
    call->lamp = lamp->GetComponent<eng::MeshRenderer>();
    eng::GameObject* box = panel(world, "callSubtitle", hud, {0.5f, 1.0f}, {0.0f, -190.0f}, {1400.0f, 120.0f}, {0, 0, 0, 0.6f});
    box->GetComponent<eng::Image>()->raycastTarget = false;
    call->line = label(world, "line", box, "", 36);
    call->line->color = kHudText;
    call->subtitle = box;
    box->SetActive(false);
}

} // namespace

void buildOffice(eng::World& world, bool customNight) {
    look::applyAtmosphere(world, {});
    // ---- managers: never hidden, so their sequences outlive the office's own objects
    eng::GameObject* night = world.create("Night");
    eng::GameObject* energyObject = world.create("EnergyGG", night);
    auto* energy = energyObject->AddComponent<EnergyGG>();
    energy->speed_am = kSecondsPerHour;
    energyObject->AddComponent<SaveManager>();
    auto* silencer = energyObject->AddComponent<sound_Stop>();
    eng::GameObject* controlsObject = world.create("RoomControls", night);
    auto* controls = controlsObject->AddComponent<RoomControls>();
    controlsObject->AddComponent<lookTimer>();
    eng::GameObject* deathObject = world.create("deathScream", night);
    auto* dying = deathObject->AddComponent<deathScream>();
    auto* pick = deathObject->AddComponent<randomDeath>();
    energy->doorScript = controls;

    // ---- the office
    eng::GameObject* game = world.create("game");
    energy->game = game;
    eng::GameObject* head = world.create("roomCamera", game);
    head->tag = "MainCamera";
    head->transform.localPosition = kEye;
    auto* roomCamera = head->AddComponent<eng::Camera>();
    roomCamera->fieldOfView = 65.0f;
    auto* listener = head->AddComponent<eng::AudioListener>();
    controls->cameraAnimator = buildViewAnimator(head, controls);
    auto* ease = head->AddComponent<look::TurnEase>();
    ease->seconds = kTurnSeconds;
    ease->controls = controls;

    eng::GameObject* room = world.create("room", game);
    energy->room = room;
    meshObject(world, "floor", room, Primitive::Box, {0.0f, -0.05f, 0.0f}, {5.0f, 0.1f, 5.0f}, kFloor);
    meshObject(world, "ceiling", room, Primitive::Box, {0.0f, 3.0f, 0.0f}, {5.0f, 0.1f, 5.0f}, kWall);
    meshObject(world, "frontWall", room, Primitive::Box, {0.0f, 1.5f, 2.5f}, {5.0f, 3.0f, 0.1f}, kWall);
    meshObject(world, "backWall", room, Primitive::Box, {0.0f, 1.5f, -2.5f}, {5.0f, 3.0f, 0.1f}, kWall);
    buildSideWall(world, room, -1.0f, "leftWall");
    buildSideWall(world, room, 1.0f, "rightWall");
    meshObject(world, "desk", room, Primitive::Box, {0.0f, 0.75f, 1.1f}, {1.8f, 0.08f, 0.8f}, {0.35f, 0.24f, 0.15f});
    meshObject(world, "monitor", room, Primitive::Box, {0.0f, 1.1f, 1.3f}, {0.7f, 0.45f, 0.3f}, {0.1f, 0.1f, 0.1f});
    look::dressOffice(world, room);
    eng::GameObject* lamp = world.create("ceilingLamp", room);
    lamp->transform.localPosition = {0.0f, 2.8f, 0.0f};
    // One tired tube over the desk: enough to read the room, not to feel safe in it.
    auto* tube = lamp->AddComponent<eng::Light>();
    tube->color = {0.85f, 0.9f, 0.82f};
    tube->intensity = 0.6f;

    eng::GameObject* roomDeath = world.create("room_death", game);
    energy->room_death = roomDeath;
    eng::GameObject* emergency = world.create("emergencyLamp", roomDeath);
    emergency->transform.localPosition = {0.0f, 2.8f, 0.0f};
    auto* red = emergency->AddComponent<eng::Light>();
    red->color = {0.6f, 0.05f, 0.05f};
    red->intensity = 0.3f;
    meshObject(world, "darkness", roomDeath, Primitive::Box, {0.0f, 1.5f, 0.0f}, {4.9f, 2.9f, 4.9f}, kDark)
        ->GetComponent<eng::MeshRenderer>()->material->unlit = true;
    look::buildPowerOutLook(world, roomDeath);
    roomDeath->SetActive(false);

    eng::GameObject* phone = meshObject(world, "telephone", game, Primitive::Box, {0.6f, 0.83f, 1.0f},
                                        {0.25f, 0.1f, 0.18f}, {0.1f, 0.1f, 0.1f});
    energy->telephone = phone;
    dying->telephone = phone;

    // Doors and lights: the state lives in their animators, the taps in DoorManager.
    controls->leftDoor = buildDoor(world, "leftDoor", game, -1.0f);
    controls->rightDoor = buildDoor(world, "rightDoor", game, 1.0f);
    controls->leftLight = buildLight(world, "leftLight", game, -1.0f);
    controls->rightLight = buildLight(world, "rightLight", game, 1.0f);

    // ---- the office's sounds; hidden as a whole when the night ends
    eng::GameObject* souns = world.create("souns");
    silencer->souns = souns;
    energy->aud_error = speaker(world, "aud_error", souns, kRefusalSound);
    eng::AudioSource* hum = speaker(world, "hum", souns, kHumSound);
    hum->loop = true;
    hum->playOnAwake = true;
    hum->volume = 0.3f;
    addDevice(controls->leftDoor->gameObject(), controls, 0, deviceSounds(world, souns, "leftDoor"));
    addDevice(controls->rightDoor->gameObject(), controls, 1, deviceSounds(world, souns, "rightDoor"));
    addDevice(controls->leftLight->gameObject(), controls, 2, deviceSounds(world, souns, "leftLight"));
    addDevice(controls->rightLight->gameObject(), controls, 3, deviceSounds(world, souns, "rightLight"));
    addDoorSound(world, controls->leftDoor, souns);
    addDoorSound(world, controls->rightDoor, souns);

    // ---- the screen overlay: clock, power and the office controls
    eng::GameObject* totalCanvas = world.create("totalCanvas");
    totalCanvas->AddComponent<eng::Canvas>();
    totalCanvas->AddComponent<eng::RectTransform>()->fill();
    energy->totalCanvas = totalCanvas;
    dying->totalCanvas = totalCanvas;

    eng::GameObject* hud = world.create("hud", totalCanvas);
    hud->AddComponent<eng::RectTransform>()->fill();
    eng::GameObject* clockBox = panel(world, "clock", hud, {1, 1}, {-160, -60}, {260, 90}, {0, 0, 0, 0.4f});
    eng::GameObject* hour = world.create("text_am", clockBox);
    addRect(hour, {0.35f, 0.5f}, {0, 0}, {150, 90});
    energy->text_am = hour->AddComponent<eng::Text>();
    energy->text_am->text = "12";
    energy->text_am->fontSize = 64;
    energy->text_am->color = kHudText;
    eng::GameObject* suffix = world.create("suffix", clockBox);
    addRect(suffix, {0.78f, 0.5f}, {0, 0}, {100, 90});
    auto* am = suffix->AddComponent<eng::Text>();
    am->text = "AM";
    am->fontSize = 40;
    am->color = kHudText;
    eng::GameObject* powerBox = panel(world, "power", hud, {0, 0}, {170, 60}, {300, 90}, {0, 0, 0, 0.4f});
    energy->text_power = label(world, "text_power", powerBox, "100", 56);
    energy->text_power->color = kHudText;

    // The drinks shelf: one tap uses a bottle, from the fourth to the first.
    eng::Button* drinks = button(world, "energyButton", hud, "", {0, 0}, {170, 170}, {300, 110});
    eng::Ref<eng::AudioSource> gulp(speaker(world, "drinkSound", souns, kDrinkSound));
    eng::Ref<EnergyGG> energyRef(energy);
    drinks->onClick.add([gulp, energyRef]() {
        // With the shelf empty the refusal sounds instead.
        if (EnergyGG* e = energyRef; e && e->rom < kBottles)
            if (eng::AudioSource* a = gulp) a->Play();
    });
    drinks->onClick.add(energy, &EnergyGG::romUpdate);
    energy->energyButton = drinks->gameObject();
    for (int i = 0; i < kBottles; ++i) {
        eng::GameObject* bottle = panel(world, "rom_bottle" + std::to_string(i), drinks->gameObject(), {0, 0.5f},
                                        {45.0f + 70.0f * static_cast<float>(i), 0.0f}, {40, 90}, {0.2f, 0.6f, 0.3f});
        energy->rom_bottle.push_back(bottle);
    }

    eng::GameObject* roomCanvas = world.create("roomCanvas", totalCanvas);
    roomCanvas->AddComponent<eng::RectTransform>()->fill();
    dying->roomCanvas = roomCanvas;
    eng::Button* raise = button(world, "OnOpenTVClick", roomCanvas, "CAMERAS", {0.5f, 0}, {0, 80}, {700, 110});
    raise->onClick.add(controls, &RoomControls::OnOpenTVClick);
    controls->camButton = raise->gameObject();
    // The kitchen's hatch behind the player; its action comes with the kitchen.
    eng::GameObject* hatch = panel(world, "pirogButton", roomCanvas, {0.5f, 0}, {0, 80}, {700, 110}, {0.3f, 0.2f, 0.1f, 0.9f});
    label(world, "label", hatch, "KITCHEN", 40)->color = kHudText;
    hatch->SetActive(false);
    controls->pirogButton = hatch;
    eng::GameObject* leftHint = panel(world, "leftButton", roomCanvas, {0.5f, 0}, {0, 80}, {700, 110}, {0, 0, 0, 0.5f});
    label(world, "label", leftHint, "LEFT DOOR: tap the door or the switch", 34)->color = kHudText;
    leftHint->SetActive(false);
    controls->leftButton = leftHint;
    eng::GameObject* rightHint = panel(world, "rightButton", roomCanvas, {0.5f, 0}, {0, 80}, {700, 110}, {0, 0, 0, 0.5f});
    label(world, "label", rightHint, "RIGHT DOOR: tap the door or the switch", 34)->color = kHudText;
    rightHint->SetActive(false);
    controls->rightButton = rightHint;
    // The chair scrapes only when the turn is taken (not while a turn is still settling).
    eng::Ref<eng::AudioSource> scrape(speaker(world, "turnSound", souns, kTurnSound));
    eng::Ref<RoomControls> hands(controls);
    auto turnWith = [scrape, hands](void (RoomControls::*action)()) {
        return [scrape, hands, action]() {
            RoomControls* c = hands;
            if (!c) return;
            const int before = c->camPos;
            (c->*action)();
            if (eng::AudioSource* a = scrape; a && c->camPos != before) a->Play();
        };
    };
    button(world, "OnLeftButtonClick", roomCanvas, "<", {0, 0.5f}, {90, 0}, {140, 300})
        ->onClick.add(turnWith(&RoomControls::OnLeftButtonClick));
    button(world, "OnRightButtonClick", roomCanvas, ">", {1, 0.5f}, {-90, 0}, {140, 300})
        ->onClick.add(turnWith(&RoomControls::OnRightButtonClick));
    // When a turn settles, the controls follow the facing it ended on.
    controls->onTelevisionViewClick.add(controls, &RoomControls::chekPos);

    // ---- the monitor, its rooms and the Vorlan
    OfficeForMonitor office;
    office.roomCamera = roomCamera;
    office.roomCanvas = roomCanvas;
    office.audListener = listener;
    office.hud = hud;
    CameraRooms rooms = buildCameraRooms(world, game, office);
    CCTV* cctv = rooms.cctv;
    cctv->customday = customNight;
    energy->tv_controller = cctv;
    dying->tv_controller = cctv;
    controls->onTVOpen.add(cctv, &CCTV::Open);
    controls->onTVClose.add(cctv, &CCTV::Close);
    eng::Button* lower = button(world, "OnCloseTVClick", rooms.gameCanvas, "LOWER", {0.5f, 0}, {-200, 80}, {600, 110});
    lower->onClick.add(controls, &RoomControls::OnCloseTVClick);
    // Between the power and the camera map at any screen shape: 600 wide at 16:9, narrower
    // at 4:3, wider on a phone.
    auto* lowerRect = lower->GetComponent<eng::RectTransform>();
    lowerRect->anchorMin = {0.25f, 0};
    lowerRect->anchorMax = {0.75f, 0};
    lowerRect->sizeDelta.x = -360;
    for (CameraView* view : rooms.rooms) dying->cameras_Room.push_back(view->gameObject());
    buildTelephoneCall(world, hud, phone, cctv);
    for (eng::GameObject* figure : rooms.vorlanAtDoors) energy->Vorls.push_back(figure);
    // The monitor's and the telephone's sounds fall silent with the rest of the office.
    for (const char* name : {"audioSource", "telehp_aud"})
        if (eng::GameObject* s = rooms.root->findChild(name)) s->setParent(souns);

    // ---- what ends the night: drawn over everything
    eng::GameObject* endCanvas = world.create("endCanvas");
    endCanvas->AddComponent<eng::Canvas>()->sortingOrder = 20;
    endCanvas->AddComponent<eng::RectTransform>()->fill();
    energy->win_UI = look::buildWinScreen(world, endCanvas, "win_UI");
    // The screamers' stages: 3D, away from the office, never under anything a death hides.
    eng::GameObject* stage = world.create("screamerStage");
    for (int i = 0; i < kScreamers; ++i) {
        dying->screamers.push_back(look::buildScreamer(world, stage, "screamers" + std::to_string(i), i, i));
        dying->screamersStreet.push_back(
            look::buildScreamer(world, stage, "screamersStreet" + std::to_string(i), i, kScreamers + i));
    }
    for (int i = 0; i < kDeathObjects; ++i)
        pick->death.push_back(fullScreenCard(world, "death" + std::to_string(i), endCanvas, {0.2f, 0, 0, 1}, "YOU DIED"));
    dying->death_UI = look::buildDeathScreen(world, endCanvas, "death_UI");
}

} // namespace scenes
