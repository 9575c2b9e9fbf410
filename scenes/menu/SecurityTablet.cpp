#include "scenes/menu/SecurityTablet.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/office/CamManager.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/Palette.h"
#include "scenes/look/ShowTarget.h"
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
const eng::Color kViewTints[kViews] = {{0.18f, 0.22f, 0.2f}, {0.15f, 0.17f, 0.22f}, {0.22f, 0.18f, 0.14f}, {0.2f, 0.14f, 0.14f}};

kit::ButtonStyle tabletButton(eng::Color face, int fontSize) {
    kit::ButtonStyle style;
    style.face = face;
    style.fontSize = fontSize;
    return style;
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
    kit::panel(world, tablet->cam_1, "screen", {{-230.0f, 0.0f}, {130.0f, 100.0f}}, {0.1f, 0.16f, 0.12f});
    tablet->ui_1 = kit::sideFrame(world, root, "ui_1", 1);
    kit::button(world, tablet->ui_1, "Open", kit::tr("tablet.open"), {{kLoweredAt.x + 80.0f, kLoweredAt.y}, {420.0f, 100.0f}},
                tabletButton({0.13f, 0.13f, 0.16f, 0.95f}, kCaptionSize))
        ->onClick.add(tablet, &CamManager::Open);

    // ---- raised: the views, the camera buttons, the control that puts it down
    tablet->cam_tab = kit::panel(world, root, "cam_tab", {kRaisedAt, kRaisedSize}, {0.02f, 0.02f, 0.02f}, true);
    for (int i = 0; i < kViews; ++i) {
        eng::GameObject* view = kit::panel(world, tablet->cam_tab, "cameras" + std::to_string(i), {{0.0f, 0.0f}, {1240.0f, 680.0f}},
                                           kViewTints[i]);
        kit::label(world, view, "label", kit::tr("tablet.view" + std::to_string(i)), kCaptionSize);
        // Whoever steps into a view is gone when the picture changes.
        eng::GameObject* figure = kit::panel(world, view, "scream" + std::to_string(i),
                                             {{-300.0f + 200.0f * static_cast<float>(i), -80.0f}, {120.0f, 360.0f}},
                                             {0.05f, 0.04f, 0.04f});
        figureAppearsWhenLingering(view, figure);
        tablet->cameras.push_back(view);
        tablet->scream.push_back(figure);
    }
    // The static covers the raised tablet's place but is not part of it: it shows while
    // the tablet is still being raised, before its views are up.
    tablet->noise = kit::panel(world, root, "noise", {kRaisedAt, kRaisedSize}, look::palette::kStatic);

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
