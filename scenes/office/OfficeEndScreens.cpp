/*
 * Builds what ends the night and hands each piece to the manager that will show it. One canvas
 * takes the win screen, the death cards and the death screen, while the screamers stand under a
 * root of their own. The managers in `night` must exist beforehand, since their fields are filled
 * here without a check.
 */
#include "scenes/office/OfficeEndScreens.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/deathScream.h"
#include "game/office/randomDeath.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/look/EndScreens.h"
#include "scenes/look/Screamer.h"
#include "scenes/office/NightManagers.h"
#include "scenes/office/OfficeLayout.h"

namespace scenes::office {
namespace {

constexpr int kEndSortingOrder = 20;
constexpr int kScreamers = 3;
constexpr int kDeathObjects = 5;  // randomDeath's fifth is the window intruder's own
constexpr eng::Color kDeathCard{0.2f, 0, 0, 1};
constexpr int kCardFontSize = 90;

// The label is a child of the card, so the one SetActive(false) hides both until something
// activates the card.
eng::GameObject* fullScreenCard(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Color color,
                                const kit::Words& words) {
    eng::GameObject* card = kit::layer(world, parent, name, color);
    kit::label(world, card, "label", words, kCardFontSize, kHudText);
    card->SetActive(false);
    return card;
}

} // namespace

void buildEndScreens(eng::World& world, const NightManagers& night) {
    eng::GameObject* endCanvas = kit::canvas(world, "endCanvas", kEndSortingOrder);
    night.energy->win_UI = look::buildWinScreen(world, endCanvas, "win_UI");
    // The screamers play in the office itself, from the guard's chair; their root is apart from
    // the room's so that nothing a death hides takes them with it.
    eng::GameObject* stage = world.create("screamerStage");
    // Both lists are appended to in step, so if they start empty, screamers[1] and
    // screamersStreet[1] are separate objects built with the same index 1.
    for (int i = 0; i < kScreamers; ++i) {
        night.dying->screamers.push_back(look::buildScreamer(world, stage, "screamers" + std::to_string(i), i));
        night.dying->screamersStreet.push_back(look::buildScreamer(world, stage, "screamersStreet" + std::to_string(i), i));
    }
    // The cards differ only in name, death0 to death4; the order matters, as the last is the
    // window intruder's.
    for (int i = 0; i < kDeathObjects; ++i)
        night.pick->death.push_back(fullScreenCard(world, endCanvas, "death" + std::to_string(i), kDeathCard, kit::tr("death.card")));
    night.dying->death_UI = look::buildDeathScreen(world, endCanvas, "death_UI");
}

} // namespace scenes::office
