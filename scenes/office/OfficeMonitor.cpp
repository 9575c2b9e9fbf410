#include "scenes/office/OfficeMonitor.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/office/CCTV.h"
#include "game/office/CameraView.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"
#include "game/office/deathScream.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/CameraRoomSets.h"
#include "scenes/look/Palette.h"
#include "scenes/office/CameraRooms.h"
#include "scenes/office/CameraSelectAnimator.h"
#include "scenes/office/HelpPage.h"
#include "scenes/office/NightManagers.h"
#include "scenes/office/OfficeHud.h"
#include "scenes/office/OfficeRoom.h"

namespace scenes::office {
namespace {

namespace pal = look::palette;

// ---- the screen
constexpr int kMonitorSortingOrder = 10;  // over the office's controls, under the end screens
constexpr eng::Color kRecordingRed{0.9f, 0.15f, 0.12f, 1.0f};
constexpr const char* kStaticSound = "static";
constexpr float kStaticVolume = 0.4f;
// ---- the camera map
constexpr eng::Color kMapGround{0.05f, 0.08f, 0.06f, 0.8f};
constexpr int kMapColumns = 4;
constexpr int kMapFontSize = 30;
// ---- the night label and the help
constexpr const char* kHelpSound = "monitor_switch";

// The camera map: a plan of the building in the lower right with one button per room.
void buildCameraMap(eng::World& world, eng::GameObject* gameCanvas, CCTV* cctv, int rooms) {
    eng::GameObject* map = kit::panel(world, gameCanvas, "cameraMap", {{1, 0}, {-350.0f, 250.0f}, {640.0f, 440.0f}}, kMapGround, true);
    kit::ButtonStyle style;
    style.face = kCameraIdle;
    style.fontSize = kMapFontSize;
    for (int i = 0; i < rooms; ++i) {
        const auto col = static_cast<float>(i % kMapColumns);
        const auto row = static_cast<float>(i / kMapColumns);
        kit::ButtonParts b = kit::button(world, map, "ToggleCamera" + std::to_string(i),
                                         kit::tr("monitor.camera" + std::to_string(i)),
                                         {{-228.0f + 152.0f * col, 90.0f - 180.0f * row}, {146.0f, 104.0f}}, style);
        b->onClick.add(cctv, &CCTV::ToggleCamera, i);
        cctv->buttons.push_back(addCameraSelectAnimator(b->gameObject()));
    }
}

// The monitor layer: hidden until the monitor is up, then the picture of the chosen room
// under a frame, the recording mark, the map and the control that lowers it; the static
// over all of it between pictures.
void buildScreen(eng::World& world, eng::GameObject* parent, CCTV* cctv, RoomControls* controls, int rooms) {
    eng::GameObject* monitorCanvas = world.create("monitorCanvas", parent);
    monitorCanvas->AddComponent<eng::Canvas>()->sortingOrder = kMonitorSortingOrder;
    kit::fill(monitorCanvas);

    eng::GameObject* gameCanvas = kit::group(world, monitorCanvas, "gameCanvas");
    cctv->gameCanvas = gameCanvas;
    kit::layer(world, gameCanvas, "monitorFrame", eng::Color::clear(), false);
    // The recording mark, clear of the screen's edge and of the night label below it.
    kit::text(world, gameCanvas, "rec", kit::tr("monitor.rec"), {{0, 1}, {120.0f, -250.0f}, {200.0f, 70.0f}}, 40, kRecordingRed);
    buildCameraMap(world, gameCanvas, cctv, rooms);
    eng::Button* lower = kit::button(world, gameCanvas, "OnCloseTVClick", kit::tr("monitor.lower"), {{0.5f, 0}, {-200, 80}, {600, 110}}).button;
    lower->onClick.add(controls, &RoomControls::OnCloseTVClick);
    // Between the power and the camera map at any screen shape: 600 wide at 16:9, narrower
    // at 4:3, wider on a phone.
    auto* lowerRect = lower->GetComponent<eng::RectTransform>();
    lowerRect->anchorMin = {0.25f, 0};
    lowerRect->anchorMax = {0.75f, 0};
    lowerRect->sizeDelta.x = -360;
    gameCanvas->SetActive(false);

    // The static never takes a tap; it hisses while shown.
    eng::GameObject* noise = kit::layer(world, monitorCanvas, "noiseObject", pal::kStatic, false);
    auto* hiss = noise->AddComponent<eng::AudioSource>();
    hiss->clip = kit::sound(kStaticSound);
    hiss->loop = true;
    hiss->playOnAwake = true;
    hiss->volume = kStaticVolume;
    noise->SetActive(false);
    cctv->noiseObject = noise;
}

// The night's number at the top left, and under it the "?" that opens the first night's help.
void buildNightLabelAndHelp(eng::World& world, eng::GameObject* hud, CCTV* cctv) {
    kit::text(world, hud, "nightCaption", kit::tr("hud.night"), {{0, 1}, {120.0f, -50.0f}, {200.0f, 80.0f}}, 44, pal::kTextDim);
    cctv->txt_day = kit::text(world, hud, "txt_day", kit::asIs("1"), {{0, 1}, {275.0f, -50.0f}, {110.0f, 80.0f}}, 56);

    // Under the night label, away from the clock and the turn controls.
    kit::ButtonStyle style;
    style.face = {0.13f, 0.13f, 0.16f, 0.9f};
    style.ink = {0.95f, 0.8f, 0.35f, 1.0f};
    style.fontSize = 64;
    kit::ButtonParts tutor = kit::button(world, hud, "tutorButton", kit::asIs("?"), {{0, 1}, {80.0f, -160.0f}, {110.0f, 110.0f}}, style);
    eng::GameObject* help = kit::panel(world, hud, "tutorHelp", {{0.0f, 0.0f}, {1100.0f, 600.0f}}, {0.05f, 0.05f, 0.05f, 0.92f}, true);
    kit::label(world, help, "text", kit::tr("help.text"), 34);
    help->SetActive(false);
    auto* page = tutor->gameObject()->AddComponent<HelpPage>();
    page->page = help;
    auto* rustle = tutor->gameObject()->AddComponent<eng::AudioSource>();
    rustle->clip = kit::sound(kHelpSound);
    page->rustle = rustle;
    tutor->onClick.add(page, &HelpPage::toggle);
    cctv->tutorButton = tutor->gameObject();
}

} // namespace

CCTV* buildMonitor(eng::World& world, const NightManagers& night, const OfficeRoom& room, const OfficeHud& hud,
                   eng::GameObject* sounds, bool customNight) {
    OfficeForMonitor office;
    office.roomCamera = room.roomCamera;
    office.roomCanvas = hud.roomCanvas;
    office.audListener = room.listener;
    office.sounds = sounds;
    CameraRooms rooms = buildCameraRooms(world, room.game, office);
    CCTV* cctv = rooms.cctv;
    buildScreen(world, room.game, cctv, night.controls, static_cast<int>(rooms.rooms.size()));
    buildNightLabelAndHelp(world, hud.hud, cctv);

    cctv->customday = customNight;
    night.energy->tv_controller = cctv;
    night.dying->tv_controller = cctv;
    night.controls->onTVOpen.add(cctv, &CCTV::Open);
    night.controls->onTVClose.add(cctv, &CCTV::Close);
    for (CameraView* view : rooms.rooms) night.dying->cameras_Room.push_back(view->gameObject());
    for (eng::GameObject* figure : rooms.vorlanAtDoors) night.energy->Vorls.push_back(figure);
    return cctv;
}

} // namespace scenes::office
