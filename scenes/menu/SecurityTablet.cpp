#include "scenes/menu/SecurityTablet.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ReferenceLayout.h"
#include "engine/ui/Text.h"
#include "game/office/CamManager.h"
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
const char* const kViewTitles[kViews] = {"Entrance", "Corridor", "Kitchen", "Office door"};
const eng::Color kViewTints[kViews] = {{0.18f, 0.22f, 0.2f}, {0.15f, 0.17f, 0.22f}, {0.22f, 0.18f, 0.14f}, {0.2f, 0.14f, 0.14f}};

std::shared_ptr<const eng::AudioClip> sound(const char* name) { return eng::SoundBank::shared().get(name); }

eng::GameObject* panel(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                       eng::Color color) {
    eng::GameObject* o = world.create(name, parent);
    auto* rt = o->AddComponent<eng::RectTransform>();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    o->AddComponent<eng::Image>()->color = color;
    return o;
}

void label(eng::World& world, eng::GameObject* parent, const std::string& text, int size) {
    eng::GameObject* o = world.create("label", parent);
    o->AddComponent<eng::RectTransform>()->fill();
    auto* t = o->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = size;
}


// Each view, while shown, lets its figure step in after a while; a switch clears it again.
void figureAppearsWhenLingering(eng::GameObject* view, eng::GameObject* figure) {
    auto* anim = view->AddComponent<eng::Animator>();
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = "Watching";
    clip->length = kLingerLap;
    clip->loop = true;
    anim->addState("Watching", clip);
    anim->defaultState = "Watching";
    eng::Ref<eng::GameObject> ref(figure);
    eng::EventList appear;
    appear.add([ref]() {
        if (eng::GameObject* f = ref) f->SetActive(true);
    });
    anim->addEvent("Watching", kLingerSeconds, appear);
}

} // namespace

CamManager* buildSecurityTablet(eng::World& world, eng::GameObject* parent) {
    eng::GameObject* root = world.create("SecurityTablet", parent);
    root->AddComponent<eng::RectTransform>()->fill();
    auto* tablet = root->AddComponent<CamManager>();

    auto* speaker = root->AddComponent<eng::AudioSource>();
    tablet->aud = speaker;
    tablet->clips = {sound(kRaiseSound), sound(kLowerSound), sound(kSwitchSound)};

    // ---- lowered: the tablet lying on the desk and the control that picks it up
    // In the lower right, under the custom nights, clear of the corridor behind the menu.
    tablet->cam_1 = panel(world, root, "cam_1", kLoweredAt, {640.0f, 160.0f}, {0.06f, 0.06f, 0.075f, 0.92f});
    // It keeps to the right side of the screen, as the custom nights above it do.
    auto* lowered = tablet->cam_1->GetComponent<eng::RectTransform>();
    lowered->anchorMin = lowered->anchorMax = {1.0f, 0.5f};
    lowered->anchoredPosition.x -= 960.0f;
    panel(world, tablet->cam_1, "screen", {-230.0f, 0.0f}, {130.0f, 100.0f}, {0.1f, 0.16f, 0.12f})
        ->GetComponent<eng::Image>()->raycastTarget = false;
    tablet->ui_1 = world.create("ui_1", root);
    tablet->ui_1->AddComponent<eng::RectTransform>()->frameAt(1.0f);
    eng::GameObject* open = panel(world, tablet->ui_1, "Open", {kLoweredAt.x + 80.0f, kLoweredAt.y}, {420.0f, 100.0f},
                                  {0.13f, 0.13f, 0.16f, 0.95f});
    open->AddComponent<eng::Button>()->onClick.add(tablet, &CamManager::Open);
    label(world, open, "Security cameras", 36);

    // ---- raised: the views, the camera buttons, the control that puts it down
    tablet->cam_tab = panel(world, root, "cam_tab", {0.0f, 60.0f}, {1280.0f, 720.0f}, {0.02f, 0.02f, 0.02f});
    for (int i = 0; i < kViews; ++i) {
        eng::GameObject* view = panel(world, tablet->cam_tab, "cameras" + std::to_string(i), {0.0f, 0.0f}, {1240.0f, 680.0f},
                                      kViewTints[i]);
        label(world, view, std::string("CAM ") + std::to_string(i + 1) + "  " + kViewTitles[i], 36);
        view->GetComponent<eng::Image>()->raycastTarget = false;
        // Whoever steps into a view is gone when the picture changes.
        eng::GameObject* figure = panel(world, view, "scream" + std::to_string(i), {-300.0f + 200.0f * static_cast<float>(i), -80.0f},
                                        {120.0f, 360.0f}, {0.05f, 0.04f, 0.04f});
        figure->GetComponent<eng::Image>()->raycastTarget = false;
        figureAppearsWhenLingering(view, figure);
        tablet->cameras.push_back(view);
        tablet->scream.push_back(figure);
    }
    tablet->noise = panel(world, tablet->cam_tab, "noise", {0.0f, 0.0f}, {1280.0f, 720.0f}, {0.7f, 0.7f, 0.7f, 0.85f});
    tablet->noise->GetComponent<eng::Image>()->raycastTarget = false;

    tablet->ui_tab = world.create("ui_tab", root);
    tablet->ui_tab->AddComponent<eng::RectTransform>()->fill();
    // On a narrower screen the row shrinks to fit, down at the bottom clear of the views.
    tablet->ui_tab->AddComponent<eng::ReferenceLayout>()->align = {0.5f, 0.0f};
    eng::Ref<CamManager> ref(tablet);
    for (int i = 0; i < kViews; ++i) {
        eng::GameObject* b = panel(world, tablet->ui_tab, "ToggleCamera" + std::to_string(i),
                                   {-360.0f + 240.0f * static_cast<float>(i), -400.0f}, {200.0f, 80.0f}, {0.6f, 0.7f, 0.6f});
        // Two arguments, so a plain binding: the button both switches and sounds.
        b->AddComponent<eng::Button>()->onClick.add([ref, i]() {
            if (CamManager* m = ref) m->ToggleCamera(i, true);
        });
        tablet->caman.push_back(addCameraSelectAnimator(b));
        label(world, b, "CAM " + std::to_string(i + 1), 30);
    }
    eng::GameObject* close = panel(world, tablet->ui_tab, "Close", {760.0f, -400.0f}, {240.0f, 80.0f}, {0.5f, 0.3f, 0.3f});
    close->AddComponent<eng::Button>()->onClick.add(tablet, &CamManager::Close);
    label(world, close, "Put down", 30);

    tablet->cam_tab->SetActive(false);
    tablet->ui_tab->SetActive(false);
    tablet->noise->SetActive(false);
    return tablet;
}

} // namespace scenes
