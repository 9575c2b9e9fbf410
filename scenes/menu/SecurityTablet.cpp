#include "scenes/menu/SecurityTablet.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/office/CamManager.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/CameraRoomSets.h"
#include "scenes/look/MonitorStatic.h"
#include "scenes/look/ShowTarget.h"
#include "scenes/look/VorlanFigure.h"
#include "scenes/menu/TabletCover.h"
#include "scenes/menu/TabletFeed.h"
#include "scenes/menu/TabletSwitch.h"
#include "scenes/office/CameraSelectAnimator.h"

namespace scenes {
namespace {

// ---- scene values
constexpr int kViews = 4;
constexpr const char* kRaiseSound = "monitor_up";
constexpr const char* kLowerSound = "monitor_down";
constexpr const char* kSwitchSound = "monitor_switch";
constexpr float kLingerSeconds = 5.0f;  // on one view this long, something steps into it
constexpr float kLingerLap = 12.0f;
constexpr eng::Vec2 kLoweredAt{600.0f, -445.0f};
constexpr eng::Vec2 kRaisedAt{0.0f, 60.0f};
constexpr eng::Vec2 kRaisedSize{1280.0f, 720.0f};
constexpr int kCaptionSize = 36;
constexpr int kButtonCaptionSize = 30;
// The building's rooms it watches, by their camera numbers in the office, and where those
// rooms are built: far off, out of the menu camera's reach.
constexpr int kViewRooms[kViews] = {0, 5, 4, 7};
constexpr eng::Vec3 kRoomsAt{1000.0f, 0.0f, 0.0f};
constexpr float kRoomSpacing = 40.0f;
// The tablet's body round its screen, wide enough to cover any screen shape.
constexpr eng::Color kBezel{0.05f, 0.05f, 0.06f, 1.0f};
constexpr float kBezelWidth = 120.0f;
constexpr float kCover = 4000.0f;
constexpr eng::Color kRoomDusk{0.0f, 0.0f, 0.0f, 0.55f};  // the lowered screen under its snow
constexpr eng::Color kCaptionStrip{0.0f, 0.0f, 0.0f, 0.55f};
constexpr float kLoweredSnow = 0.55f;
constexpr float kOpeningSnow = 0.95f;
constexpr float kViewSnow = 0.06f;  // a live picture, but a camera's
constexpr int kSnowBars = 2;

kit::ButtonStyle tabletButton(eng::Color face, int fontSize) {
    kit::ButtonStyle style;
    style.face = face;
    style.fontSize = fontSize;
    return style;
}

// One room of the building with its camera, its figure standing where the camera sees him.
struct TabletRoom {
    eng::Camera* camera = nullptr;
    eng::GameObject* figure = nullptr;
};

TabletRoom buildTabletRoom(eng::World& world, eng::GameObject* rooms, int view) {
    const int index = kViewRooms[view];
    eng::GameObject* room = world.create("tabletRoom" + std::to_string(view), rooms);
    room->transform.localPosition = {kRoomSpacing * static_cast<float>(view), 0.0f, 0.0f};
    look::dressCameraRoom(world, room, index);
    TabletRoom out;
    out.camera = look::addCameraRoomCamera(world, room, index);
    const look::CameraRoomPlan& plan = look::cameraRoomPlan(index);
    out.figure = look::buildVorlanFigure(world, room, "scream" + std::to_string(view));
    out.figure->transform.localPosition = plan.poses[0];
    out.figure->transform.localRotation = eng::Quat::euler(0.0f, plan.facing[0], 0.0f);
    out.figure->SetActive(false);
    return out;
}

// The dark body of the raised tablet all round its screen, so the live room shows only in it.
void bezel(eng::World& world, eng::GameObject* tab) {
    const float halfW = 0.5f * kRaisedSize.x, halfH = 0.5f * kRaisedSize.y;
    const float w = kCover + kBezelWidth;
    kit::panel(world, tab, "bezelTop", {{0.0f, halfH + 0.5f * w}, {2.0f * kCover, w}}, kBezel, true);
    kit::panel(world, tab, "bezelBottom", {{0.0f, -halfH - 0.5f * w}, {2.0f * kCover, w}}, kBezel, true);
    kit::panel(world, tab, "bezelLeft", {{-halfW - 0.5f * w, 0.0f}, {w, kRaisedSize.y}}, kBezel, true);
    kit::panel(world, tab, "bezelRight", {{halfW + 0.5f * w, 0.0f}, {w, kRaisedSize.y}}, kBezel, true);
}

// Each view, while shown, lets its figure step in after a while; a switch clears it again.
void figureAppearsWhenLingering(eng::GameObject* view, eng::GameObject* figure) {
    eng::Animator* anim = kit::playing(view, kit::clip("Watching", kLingerLap, {}, true));
    auto* reveal = view->AddComponent<look::ShowTarget>();
    reveal->target = figure;
    eng::EventList appear;
    appear.add(reveal, &look::ShowTarget::show);
    anim->addEvent("Watching", kLingerSeconds, appear);
}

} // namespace

CamManager* buildSecurityTablet(eng::World& world, eng::GameObject* parent) {
    eng::GameObject* root = kit::group(world, parent, "SecurityTablet");
    auto* tablet = root->AddComponent<CamManager>();

    auto* speaker = root->AddComponent<eng::AudioSource>();
    tablet->aud = speaker;
    tablet->clips = {kit::sound(kRaiseSound), kit::sound(kLowerSound), kit::sound(kSwitchSound)};

    // ---- lowered: the tablet lying on the desk and the control that picks it up
    // In the lower right, under the custom nights, clear of the corridor behind the menu.
    tablet->cam_1 = kit::panel(world, root, "cam_1", {kLoweredAt, {640.0f, 160.0f}}, {0.06f, 0.06f, 0.075f, 0.92f}, true);
    // It keeps to the right side of the screen, as the custom nights above it do.
    auto* lowered = tablet->cam_1->GetComponent<eng::RectTransform>();
    lowered->anchorMin = lowered->anchorMax = {1.0f, 0.5f};
    lowered->anchoredPosition.x -= 960.0f;
    tablet->ui_1 = kit::sideFrame(world, root, "ui_1", 1);
    // The whole tablet picks it up, its snowy little screen as much as its words.
    kit::ButtonParts open = kit::button(world, tablet->ui_1, "Open", kit::tr("tablet.open"), {kLoweredAt, {620.0f, 140.0f}},
                                        tabletButton({0.13f, 0.13f, 0.16f, 0.95f}, kCaptionSize));
    open->onClick.add(tablet, &CamManager::Open);
    if (auto* words = open.caption ? open.caption->GetComponent<eng::RectTransform>() : nullptr) {
        words->anchoredPosition.x += 80.0f;
        words->sizeDelta.x -= 160.0f;
    }
    eng::GameObject* screen = kit::panel(world, open->gameObject(), "screen", {{-220.0f, 0.0f}, {140.0f, 104.0f}}, kRoomDusk);
    look::snowLayer(world, screen, "snow", kLoweredSnow, 0);

    // ---- raised: the views, the camera buttons, the control that puts it down
    // A clear window: the room's own camera draws the picture behind it.
    tablet->cam_tab = kit::panel(world, root, "cam_tab", {kRaisedAt, kRaisedSize}, eng::Color::clear(), true);
    bezel(world, tablet->cam_tab);
    auto* cover = tablet->cam_tab->AddComponent<menu::TabletCover>();
    if (eng::GameObject* menuLayer = parent->parent())
        for (eng::GameObject* beside : menuLayer->children())
            if (beside != parent) cover->covered.push_back(beside);
    eng::GameObject* rooms = world.create("tabletRooms");
    rooms->transform.localPosition = kRoomsAt;
    for (int i = 0; i < kViews; ++i) {
        const TabletRoom room = buildTabletRoom(world, rooms, i);
        eng::GameObject* view = kit::panel(world, tablet->cam_tab, "cameras" + std::to_string(i), {{0.0f, 0.0f}, kRaisedSize},
                                           eng::Color::clear());
        view->AddComponent<menu::TabletFeed>()->feed = room.camera;
        eng::GameObject* strip = kit::panel(world, view, "caption", {{0.0f, 0.5f * kRaisedSize.y - 40.0f}, {kRaisedSize.x, 80.0f}},
                                            kCaptionStrip);
        kit::label(world, strip, "label", kit::tr("tablet.view" + std::to_string(i)), kCaptionSize);
        // Whoever steps into a view is gone when the picture changes.
        figureAppearsWhenLingering(view, room.figure);
        look::snowLayer(world, view, "snow", kViewSnow, kSnowBars);
        tablet->cameras.push_back(view);
        tablet->scream.push_back(room.figure);
    }
    // The static covers the raised tablet's place but is not part of it: it shows while
    // the tablet is still being raised, before its views are up.
    tablet->noise = kit::panel(world, root, "noise", {kRaisedAt, kRaisedSize}, eng::Color::clear());
    look::snowLayer(world, tablet->noise, "snow", kOpeningSnow, kSnowBars);

    tablet->ui_tab = kit::group(world, root, "ui_tab");
    // On a narrower screen the row shrinks to fit, down at the bottom clear of the views.
    kit::fitReference(tablet->ui_tab, {0.5f, 0.0f});
    for (int i = 0; i < kViews; ++i) {
        kit::ButtonParts b = kit::button(world, tablet->ui_tab, "ToggleCamera" + std::to_string(i), kit::tr("tablet.camera" + std::to_string(i)),
                                         {{-360.0f + 240.0f * static_cast<float>(i), -400.0f}, {200.0f, 80.0f}},
                                         tabletButton({0.6f, 0.7f, 0.6f}, kButtonCaptionSize));
        auto* view = b->gameObject()->AddComponent<menu::TabletSwitch>();
        view->tablet = tablet;
        view->index = i;
        b->onClick.add(view, &menu::TabletSwitch::ToggleCamera);
        tablet->caman.push_back(addCameraSelectAnimator(b->gameObject()));
    }
    kit::button(world, tablet->ui_tab, "Close", kit::tr("tablet.close"), {{760.0f, -400.0f}, {240.0f, 80.0f}},
                tabletButton({0.5f, 0.3f, 0.3f}, kButtonCaptionSize))
        ->onClick.add(tablet, &CamManager::Close);

    tablet->cam_tab->SetActive(false);
    tablet->ui_tab->SetActive(false);
    tablet->noise->SetActive(false);
    return tablet;
}

} // namespace scenes
