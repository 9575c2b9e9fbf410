/*
 * Builds the pause screen on a canvas of its own: a corner control that opens it, and a shaded
 * layer with a title, a hint and three buttons. The buttons and the key handler all work on one
 * PauseMenu, which also gets the layer as its pause_ui. The layer starts hidden.
 */
#include "scenes/office/OfficePause.h"

#include "engine/core/World.h"
#include "game/menu/PauseKeys.h"
#include "game/menu/PauseMenu.h"
#include "game/settings/SoundSett.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/look/MirrorShown.h"
#include "scenes/look/ButtonStyles.h"
#include "scenes/look/Palette.h"

namespace scenes::office {
namespace {

namespace pal = look::palette;
using eng::Vec2;

// Above the HUD, the monitor and the end screens, so the control is never covered.
constexpr int kPauseSortingOrder = 100;
constexpr eng::Color kShade{0.0f, 0.0f, 0.0f, 0.82f};
// The thirst bar, centred at -254 and 84 high, ends at -296; this control starts at -305, so
// moving the bars down means moving it too.
constexpr kit::Place kPauseControl{{1, 1}, {-120, -345}, {180, 80}};  // under the need bars, clear of the music box at 4:3
constexpr Vec2 kButtonSize{560, 120};
// Centre to centre: buttons 120 high leave gaps of 40, with rows at 60, -100 and -260.
constexpr float kButtonPitch = 160;

} // namespace

void buildPause(eng::World& world, eng::GameObject* nightOverlay) {
    eng::GameObject* canvas = kit::canvas(world, "pauseCanvas", kPauseSortingOrder);
    auto* pause = canvas->AddComponent<PauseMenu>();
    canvas->AddComponent<PauseKeys>()->pause = pause;
    canvas->AddComponent<SoundSett>();

    kit::ButtonParts on = kit::button(world, canvas, "pauseOn", kit::tr("pause.button"), kPauseControl, look::edgedButton(36));
    on->onClick.add(pause, &PauseMenu::pauseOn);
    // It sits on the canvas rather than on the control, so hiding the control does not deactivate
    // the component that must show it again.
    auto* mirror = canvas->AddComponent<look::MirrorShown>();
    mirror->source = nightOverlay;
    mirror->target = on->gameObject();

    eng::GameObject* ui = kit::layer(world, canvas, "pause_ui", kShade);
    pause->pause_ui = ui;
    kit::text(world, ui, "title", kit::tr("pause.title"), {{0, 300}, {1000, 140}}, 100, pal::kText)->bold = true;
    kit::text(world, ui, "hint", kit::tr("pause.hint"), {{0, 210}, {1000, 60}}, 38, pal::kTextDim);
    kit::button(world, ui, "pauseOff", kit::tr("pause.resume"), {{0, 60}, kButtonSize}, look::edgedButton())
        ->onClick.add(pause, &PauseMenu::pauseOff);
    kit::button(world, ui, "restart", kit::tr("pause.restart"), {{0, 60 - kButtonPitch}, kButtonSize}, look::edgedButton())
        ->onClick.add(pause, &PauseMenu::restart);
    kit::button(world, ui, "exit", kit::tr("pause.exit"), {{0, 60 - 2 * kButtonPitch}, kButtonSize}, look::edgedButton())
        ->onClick.add(pause, &PauseMenu::exit);
    ui->SetActive(false);
}

} // namespace scenes::office
