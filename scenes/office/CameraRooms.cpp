#include "scenes/office/CameraRooms.h"


#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/office/CCTV.h"
#include "game/office/CameraView.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/CameraRoomSets.h"
#include "scenes/look/LookSounds.h"
#include "scenes/look/VorlanFigure.h"
#include "scenes/office/OfficeLayout.h"
#include "scenes/office/OfficeVoicesLines.h"
#include "scenes/look/SkinLooks.h"

namespace scenes::office {
namespace {

// ---- scene values
constexpr int kRooms = 8;
constexpr float kRoomSpacing = 40.0f;             // each room out of the others' cameras' reach
constexpr eng::Vec3 kRoomsOrigin{-42.0f, 0.0f, 90.0f};
// idleDoorFrequency.x where the night keeps it: night 6 answers a wait of 5.5 to 6 s, as short
// as a careful guard can meet when he goes to the doors while the Vorlan is two rooms away.
constexpr float kIdleDoorLower = 5.5f;
constexpr int kVorlanStart = 0;
constexpr const char* kOpenSound = "monitor_up";
constexpr const char* kCloseSound = "monitor_down";
constexpr const char* kSwitchSound = "monitor_switch";
// Just outside each doorway.
constexpr eng::Vec3 kLeftDoorFigure{-kSideWallOuter - 0.05f, 0.0f, kDoorZ};
constexpr eng::Vec3 kRightDoorFigure{kSideWallOuter + 0.05f, 0.0f, kDoorZ};

CameraView* buildRoom(eng::World& world, eng::GameObject* parent, int index) {
    const std::string n = std::to_string(index);
    const look::CameraRoomPlan& plan = look::cameraRoomPlan(index);
    eng::GameObject* room = world.create("cameras" + n, parent);
    room->transform.localPosition = {static_cast<float>(index) * kRoomSpacing, 0.0f, 0.0f};
    auto* view = room->AddComponent<CameraView>();
    look::dressCameraRoom(world, room, index);

    view->camera = look::addCameraRoomCamera(world, room, index);
    view->camera->monitorPicture = true;
    eng::GameObject* ear = world.create("audList", view->camera->gameObject());
    auto* listener = ear->AddComponent<eng::AudioListener>();
    listener->setEnabled(false);
    view->audList = listener;

    // Every place he may stand is in plain sight of the room's camera.
    for (int p = 0; p < plan.poseCount; ++p) {
        eng::GameObject* marker = world.create("enemyTransforms" + std::to_string(p), room);
        marker->transform.localPosition = plan.poses[p];
        marker->transform.localRotation = eng::Quat::euler(0.0f, plan.facing[p], 0.0f);
        view->enemyTransforms.push_back(marker);
    }
    eng::GameObject* figure = look::buildVorlanFigure(world, room, "vorlanObject");
    look::wearVorlanSkins(figure);
    figure->transform.localPosition = plan.poses[0];
    figure->SetActive(false);
    view->vorlanObject = figure;

    eng::GameObject* speaker = world.create("audS", room);
    auto* source = speaker->AddComponent<eng::AudioSource>();
    source->volume = plan.ambienceVolume;
    view->audS = source;
    for (const char* clip : plan.ambience) view->clips.push_back(kit::sound(clip));
    return view;
}

} // namespace

CameraRooms buildCameraRooms(eng::World& world, eng::GameObject* parent, const OfficeForMonitor& office) {
    CameraRooms out;

    // ---- the desk component
    out.root = world.create("CameraRooms", parent);
    eng::GameObject* desk = world.create("CCTV", out.root);
    auto* cctv = desk->AddComponent<CCTV>();
    out.cctv = cctv;
    cctv->tv_bool = false;  // the night starts facing the office, monitor lowered
    cctv->roomCamera = office.roomCamera;
    cctv->roomCanvas = office.roomCanvas;
    cctv->audListener = office.audListener;
    cctv->vorlanStart = kVorlanStart;
    cctv->idleDoorFrequency.x = kIdleDoorLower;
    cctv->go = false;
    cctv->isBonus = false;
    cctv->isHunt = false;
    cctv->otrav = false;

    // ---- the camera rooms
    eng::GameObject* rooms = world.create("rooms", out.root);
    rooms->transform.localPosition = kRoomsOrigin;
    for (int i = 0; i < kRooms; ++i) {
        CameraView* view = buildRoom(world, rooms, i);
        cctv->cameras.push_back(view);
        out.rooms.push_back(view);
    }

    // ---- the Vorlan at the two doors (the office's own coordinates)
    const eng::Vec3 doorSpots[2] = {kLeftDoorFigure, kRightDoorFigure};
    for (int d = 0; d < 2; ++d) {
        // Stooped to pass under the raised door panel (its lower edge is at 2.1 m).
        eng::GameObject* figure =
            look::buildVorlanFigure(world, out.root, "vorlanAtDoors" + std::to_string(d), {2.05f, false, 22.0f});
        look::wearVorlanSkins(figure);
        figure->transform.localPosition = doorSpots[d];
        figure->transform.localRotation = eng::Quat::euler(0.0f, d == 0 ? 120.0f : -120.0f, 0.0f);
        figure->SetActive(false);
        cctv->vorlanAtDoors.push_back(figure);
        out.vorlanAtDoors.push_back(figure);
    }

    // ---- sounds
    eng::GameObject* monitorSpeaker = world.create("audioSource", office.sounds);
    cctv->audioSource = monitorSpeaker->AddComponent<eng::AudioSource>();
    cctv->openClip = kit::sound(kOpenSound);
    cctv->closeClip = kit::sound(kCloseSound);
    cctv->toggleClip = kit::sound(kSwitchSound);
    eng::GameObject* phone = world.create("telehp_aud", office.sounds);
    cctv->telehp_aud = phone->AddComponent<eng::AudioSource>();
    cctv->telehp_aud->bus = eng::AudioBus::Voice;

    return out;
}

} // namespace scenes::office
