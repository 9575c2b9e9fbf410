#include "scenes/office/OfficeMonitor.h"

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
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
#include "scenes/look/MonitorStatic.h"
#include "scenes/look/Palette.h"
#include "scenes/office/CameraRooms.h"
#include "scenes/office/CameraSelectAnimator.h"
#include "scenes/office/FeedFlicker.h"
#include "scenes/office/HelpPage.h"
#include "scenes/office/MonitorRiseTaps.h"
#include "scenes/office/NightManagers.h"
#include "scenes/office/OfficeHud.h"
#include "scenes/office/OfficeLayout.h"
#include "scenes/office/OfficeRoom.h"

namespace scenes::office {
namespace {

namespace pal = look::palette;

// ---- the screen
constexpr int kMonitorSortingOrder = 10;  // over the office's controls, under the end screens
constexpr eng::Color kRecordingRed{0.9f, 0.15f, 0.12f, 1.0f};
constexpr const char* kStaticSound = "static";
constexpr float kStaticVolume = 0.4f;
// ---- the camera map: a plan of the building at the right, above the bottom strip
constexpr kit::Place kMapPlace{{1, 0}, {-320.0f, 400.0f}, {580.0f, 450.0f}};  // under the call's words
constexpr eng::Color kMapGround{0.03f, 0.06f, 0.04f, 0.85f};
constexpr eng::Color kPassage{0.12f, 0.2f, 0.14f, 1.0f};
constexpr eng::Color kOfficeFloor{0.32f, 0.2f, 0.04f, 0.95f};
constexpr eng::Color kOfficeInk{1.0f, 0.8f, 0.3f, 1.0f};
constexpr eng::Vec2 kCell{170.0f, 118.0f};
constexpr int kMapFontSize = 26;
// His way in, snaking from the street to the office: each room's place on the plan.
constexpr eng::Vec2 kPlanAt[] = {{-190.0f, 145.0f}, {0.0f, 145.0f},   {190.0f, 145.0f},  {190.0f, 5.0f},
                                 {0.0f, 5.0f},      {-190.0f, 5.0f},  {-190.0f, -135.0f}, {0.0f, -135.0f}};
constexpr eng::Vec2 kOfficeAt{190.0f, -135.0f};
constexpr float kPassageWidth = 28.0f;
// ---- the lowering control, where the office's raising one is
constexpr kit::Place kLowerPlace{{0.5f, 0}, {0, 80}, {700, 110}};
// ---- the static: thick between pictures, a faint snow over a steady one
constexpr int kStaticBars = 2;
constexpr float kFeedSnow = 0.07f;
constexpr float kFeedBurst = 0.6f;
constexpr float kFeedBurstSeconds = 0.45f;
constexpr float kSwitchSnow = 0.92f;
// ---- a tap while the monitor comes up
constexpr const char* kKeptTapSound = "monitor_switch";
constexpr float kKeptTapVolume = 0.35f;
// ---- the night label and the help
constexpr const char* kHelpSound = "monitor_switch";

eng::Vec2 planPoint(int room) {
    constexpr int kPlaces = static_cast<int>(std::size(kPlanAt));
    return room < 0 ? kOfficeAt : kPlanAt[room % kPlaces];
}

// A short corridor on the plan between two neighbouring places.
void passage(eng::World& world, eng::GameObject* map, eng::Vec2 from, eng::Vec2 to) {
    const eng::Vec2 mid{0.5f * (from.x + to.x), 0.5f * (from.y + to.y)};
    const bool across = from.y == to.y;
    const eng::Vec2 size = across ? eng::Vec2{std::abs(to.x - from.x), kPassageWidth} : eng::Vec2{kPassageWidth, std::abs(to.y - from.y)};
    kit::panel(world, map, "passage", {mid, size}, kPassage);
}

// The camera map: the building's plan with one button per room, the room on screen lit
// and the office, where the player sits, marked.
std::vector<eng::RectTransform*> buildCameraMap(eng::World& world, eng::GameObject* gameCanvas, CCTV* cctv, int rooms) {
    eng::GameObject* map = kit::panel(world, gameCanvas, "cameraMap", kMapPlace, kMapGround, true);
    for (int i = 0; i < rooms; ++i) passage(world, map, planPoint(i), planPoint(i + 1 < rooms ? i + 1 : -1));
    eng::GameObject* office = kit::panel(world, map, "mapOffice", {kOfficeAt, kCell}, kOfficeFloor);
    kit::label(world, office, "you", kit::tr("monitor.you"), 40, kOfficeInk);

    std::vector<eng::RectTransform*> places;
    kit::ButtonStyle style;
    style.face = kCameraIdle;
    style.fontSize = kMapFontSize;
    for (int i = 0; i < rooms; ++i) {
        kit::ButtonParts b = kit::button(world, map, "ToggleCamera" + std::to_string(i), kit::tr("monitor.camera" + std::to_string(i)),
                                         {planPoint(i), kCell}, style);
        b->onClick.add(cctv, &CCTV::ToggleCamera, i);
        cctv->buttons.push_back(addCameraSelectAnimator(b->gameObject()));
        places.push_back(b->gameObject()->GetComponent<eng::RectTransform>());
    }
    return places;
}

// Taps during the rise: kept when they land on a camera's place, refused otherwise.
void catchRiseTaps(eng::World& world, eng::GameObject* monitorCanvas, CCTV* cctv, const std::vector<eng::RectTransform*>& places,
                   eng::GameObject* sounds) {
    // It takes taps only once it sees the rise; until then it lets them through.
    eng::GameObject* layer = kit::layer(world, monitorCanvas, "riseTaps", eng::Color::clear(), false);
    auto* taps = layer->AddComponent<MonitorRiseTaps>();
    taps->cctv = cctv;
    for (eng::RectTransform* r : places) taps->buttons.push_back(r);
    eng::AudioSource* kept = kit::speaker(world, sounds, "riseTapKept", kKeptTapSound);
    kept->volume = kKeptTapVolume;
    taps->accepted = kept;
    taps->refused = kit::speaker(world, sounds, "riseTapRefused", kRefusalSound);
    for (std::size_t i = 0; i < places.size(); ++i)
        if (auto* b = places[i]->GetComponent<eng::Button>()) b->onClick.add(taps, &MonitorRiseTaps::answerSelect, static_cast<int>(i));
}

// The monitor layer: hidden until the monitor is up, then the picture of the chosen room
// under a faint snow, the recording mark, the map and the control that lowers it; the
// thick static over all of it between pictures.
void buildScreen(eng::World& world, eng::GameObject* parent, CCTV* cctv, RoomControls* controls, int rooms, eng::GameObject* sounds) {
    eng::GameObject* monitorCanvas = world.create("monitorCanvas", parent);
    monitorCanvas->AddComponent<eng::Canvas>()->sortingOrder = kMonitorSortingOrder;
    kit::fill(monitorCanvas);

    eng::GameObject* gameCanvas = kit::group(world, monitorCanvas, "gameCanvas");
    cctv->gameCanvas = gameCanvas;
    kit::layer(world, gameCanvas, "monitorFrame", eng::Color::clear(), false);
    look::MonitorStatic* feed = look::snowLayer(world, gameCanvas, "feedStatic", kFeedSnow, kStaticBars);
    feed->burstAlpha = kFeedBurst;
    feed->burstSeconds = kFeedBurstSeconds;
    auto* flicker = feed->gameObject()->AddComponent<FeedFlicker>();
    flicker->cctv = cctv;
    flicker->feed = feed;
    // The recording mark, clear of the screen's edge and of the night label below it.
    kit::text(world, gameCanvas, "rec", kit::tr("monitor.rec"), {{0, 1}, {120.0f, -250.0f}, {200.0f, 70.0f}}, 40, kRecordingRed);
    std::vector<eng::RectTransform*> places = buildCameraMap(world, gameCanvas, cctv, rooms);
    kit::button(world, gameCanvas, "OnCloseTVClick", kit::tr("monitor.lower"), kLowerPlace)
        ->onClick.add(controls, &RoomControls::OnCloseTVClick);
    gameCanvas->SetActive(false);

    // The static never takes a tap; it hisses while shown.
    look::MonitorStatic* thick = look::snowLayer(world, monitorCanvas, "noiseObject", kSwitchSnow, kStaticBars);
    eng::GameObject* noise = thick->gameObject();
    auto* hiss = noise->AddComponent<eng::AudioSource>();
    hiss->clip = kit::sound(kStaticSound);
    hiss->loop = true;
    hiss->playOnAwake = true;
    hiss->volume = kStaticVolume;
    noise->SetActive(false);
    cctv->noiseObject = noise;

    catchRiseTaps(world, monitorCanvas, cctv, places, sounds);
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
    buildScreen(world, room.game, cctv, night.controls, static_cast<int>(rooms.rooms.size()), sounds);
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
