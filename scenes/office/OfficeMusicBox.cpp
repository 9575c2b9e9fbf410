#include "scenes/office/OfficeMusicBox.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "game/threats/TimerShkatulka.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/Palette.h"
#include "scenes/office/OfficeHud.h"
#include "scenes/office/OfficeLayout.h"
#include "scenes/office/OfficeRoom.h"

namespace scenes::office {
namespace {

using eng::Vec2;
using eng::Vec3;
namespace pal = look::palette;

// ---- the box: about 80 s from full to silent with nobody winding (0.3 s and a frame a
// cycle), and about 8 s of holding to wind it from empty, so a night needs a wind or two.
constexpr float kStartLevel = 1.0f;
constexpr float kRunDown = 0.005f;
constexpr float kWind = 0.04f;
constexpr const char* kMelody = "music_box";
constexpr float kMelodyVolume = 0.6f;  // a tune in the room, not over his steps
// ---- on the desk, on top of the old monitor under the window, where the guard sees it
constexpr Vec3 kOnDesk{-0.64f, 1.17f, 1.33f};
constexpr eng::Color kWood{0.42f, 0.22f, 0.1f, 1};
constexpr eng::Color kBrass{0.75f, 0.6f, 0.25f, 1};
// ---- the panel, top middle of the screen, clear of the clock and the call's words
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kPanelAt{0.0f, -65.0f};
constexpr Vec2 kPanelSize{640.0f, 110.0f};
constexpr eng::Color kBarBack{0.0f, 0.0f, 0.0f, 0.6f};
constexpr eng::Color kLevel{0.85f, 0.7f, 0.3f, 1};
constexpr eng::Color kWarning{0.7f, 0.05f, 0.03f, 0.95f};
constexpr int kCaptionSize = 30;
constexpr int kControlSize = 36;

void buildBoxOnDesk(eng::World& world, eng::GameObject* parent) {
    eng::GameObject* box = world.create("musicBox", parent);
    box->transform.localPosition = kOnDesk;
    box->transform.setLocalEulerAngles({0.0f, 18.0f, 0.0f});
    kit::box(world, box, "case", {0.0f, 0.045f, 0.0f}, {0.17f, 0.09f, 0.12f}, kWood);
    kit::box(world, box, "lid", {0.0f, 0.12f, 0.05f}, {0.17f, 0.01f, 0.12f}, kWood, {-60.0f, 0.0f, 0.0f});
    kit::mesh(world, box, "dancer", eng::Primitive::Box, {0.0f, 0.12f, 0.0f}, {0.015f, 0.06f, 0.015f},
              kit::glowing(pal::kPaper, {0.3f, 0.28f, 0.22f, 1}));
    kit::mesh(world, box, "key", eng::Primitive::Cylinder, {0.1f, 0.05f, 0.0f}, {0.02f, 0.02f, 0.02f},
              kit::matte(kBrass), {0.0f, 0.0f, 90.0f});
    kit::box(world, box, "keyWing", {0.12f, 0.05f, 0.0f}, {0.01f, 0.05f, 0.015f}, kBrass);
}

} // namespace

void buildMusicBox(eng::World& world, const OfficeRoom& room, const OfficeHud& hud, eng::GameObject* sounds) {
    auto* box = world.create("TimerShkatulka")->AddComponent<TimerShkatulka>();
    box->speed_Stamina = kRunDown;
    box->reload_speed_Stamina = kWind;
    box->clips = {kit::sound(kMelody)};
    eng::AudioSource* melody = kit::speaker(world, sounds, "aud", kMelody);
    melody->loop = true;
    melody->volume = kMelodyVolume;
    melody->playOnAwake = true;
    box->aud = melody;
    buildBoxOnDesk(world, room.game);

    eng::GameObject* panel = kit::panel(world, hud.hud, "canv", {kTop, kPanelAt, kPanelSize}, pal::kPanel);
    box->canv = panel->AddComponent<eng::CanvasGroup>();
    kit::text(world, panel, "caption", kit::tr("musicBox.caption"), {{0.0f, 1.0f}, {200.0f, -28.0f}, {360.0f, 40.0f}}, kCaptionSize,
              pal::kTextDim);
    eng::GameObject* bar = kit::panel(world, panel, "bar", {{0.0f, 0.0f}, {200.0f, 36.0f}, {360.0f, 36.0f}}, kBarBack);
    eng::GameObject* level = kit::layer(world, bar, "timerImage", kLevel, false);
    auto* fill = level->GetComponent<eng::Image>();
    fill->type = eng::ImageType::Filled;
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->setFillAmount(kStartLevel);
    box->timerImage = fill;

    // Shown over the caption while the box is nearly run down.
    eng::GameObject* warning = kit::panel(world, panel, "pods", {{0.0f, 1.0f}, {200.0f, -28.0f}, {380.0f, 44.0f}}, kWarning);
    kit::label(world, warning, "label", kit::tr("musicBox.windNow"), kCaptionSize, kHudText);
    warning->SetActive(false);
    box->pods = warning;

    eng::GameObject* control = kit::panel(world, panel, "pointDown", {{1.0f, 0.5f}, {-120.0f, 0.0f}, {220.0f, 90.0f}},
                                          pal::kButton, true);
    kit::label(world, control, "label", kit::tr("musicBox.hold"), kControlSize, kHudText);
    auto* wind = control->AddComponent<eng::EventTrigger>();
    wind->pointerDown.add(box, &TimerShkatulka::pointDown);
    wind->pointerUp.add(box, &TimerShkatulka::pointUp);
}

} // namespace scenes::office
