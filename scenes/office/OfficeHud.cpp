#include "scenes/office/OfficeHud.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"
#include "game/office/deathScream.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Sounds.h"
#include "scenes/office/BottleGulp.h"
#include "scenes/office/ChairScrape.h"
#include "scenes/office/NightManagers.h"
#include "scenes/office/OfficeLayout.h"

namespace scenes::office {
namespace {

using eng::Vec2;

// ---- clock and power
constexpr eng::Color kBox{0, 0, 0, 0.4f};
// ---- the drinks shelf
constexpr int kBottles = 4;
constexpr eng::Color kBottle{0.2f, 0.6f, 0.3f};
constexpr const char* kDrinkSound = "drink";
// ---- the office controls: the bottom strip holds one control at a time
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kStripAt{0, 80};
constexpr Vec2 kStripSize{700, 110};
constexpr int kHintFontSize = 34;
constexpr eng::Color kHatch{0.3f, 0.2f, 0.1f, 0.9f};
constexpr eng::Color kHint{0, 0, 0, 0.5f};
constexpr Vec2 kTurnSize{140, 300};
constexpr const char* kTurnSound = "footstep";  // the chair scrapes as the guard turns

// A hidden panel in the bottom strip, with its words.
eng::GameObject* stripPanel(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Color color,
                            const kit::Words& words, int fontSize) {
    eng::GameObject* o = kit::panel(world, parent, name, {kBottom, kStripAt, kStripSize}, color);
    kit::label(world, o, "label", words, fontSize, kHudText);
    o->SetActive(false);
    return o;
}

void buildClockAndPower(eng::World& world, eng::GameObject* hud, EnergyGG* energy) {
    eng::GameObject* clockBox = kit::panel(world, hud, "clock", {{1, 1}, {-160, -60}, {260, 90}}, kBox);
    energy->text_am = kit::text(world, clockBox, "text_am", kit::asIs("12"), {{0.35f, 0.5f}, {0, 0}, {150, 90}}, 64, kHudText);
    kit::text(world, clockBox, "suffix", kit::tr("hud.am"), {{0.78f, 0.5f}, {0, 0}, {100, 90}}, 40, kHudText);
    eng::GameObject* powerBox = kit::panel(world, hud, "power", {{0, 0}, {170, 60}, {300, 90}}, kBox);
    energy->text_power = kit::label(world, powerBox, "text_power", kit::asIs("100"), 56, kHudText);
}

// The drinks shelf: one tap uses a bottle, from the fourth to the first.
void buildDrinks(eng::World& world, eng::GameObject* hud, EnergyGG* energy, eng::GameObject* sounds) {
    kit::ButtonParts drinks = kit::button(world, hud, "energyButton", kit::asIs(""), {{0, 0}, {170, 170}, {300, 110}});
    auto* gulp = drinks->gameObject()->AddComponent<BottleGulp>();
    gulp->energy = energy;
    gulp->gulp = kit::speaker(world, sounds, "drinkSound", kDrinkSound);
    gulp->bottles = kBottles;
    drinks->onClick.add(gulp, &BottleGulp::drink);
    drinks->onClick.add(energy, &EnergyGG::romUpdate);
    energy->energyButton = drinks->gameObject();
    for (int i = 0; i < kBottles; ++i)
        energy->rom_bottle.push_back(kit::panel(world, drinks->gameObject(), "rom_bottle" + std::to_string(i),
                                                {{0, 0.5f}, {45.0f + 70.0f * static_cast<float>(i), 0.0f}, {40, 90}}, kBottle));
}

eng::Button* buildRoomControls(eng::World& world, eng::GameObject* roomCanvas, RoomControls* controls, eng::GameObject* sounds) {
    kit::ButtonParts raise = kit::button(world, roomCanvas, "OnOpenTVClick", kit::tr("hud.cameras"), {kBottom, kStripAt, kStripSize});
    raise->onClick.add(controls, &RoomControls::OnOpenTVClick);
    controls->camButton = raise->gameObject();
    // The kitchen's hatch behind the player; the kitchen binds what it opens.
    kit::ButtonStyle hatchStyle;
    hatchStyle.face = kHatch;
    hatchStyle.ink = kHudText;
    kit::ButtonParts hatch =
        kit::button(world, roomCanvas, "pirogButton", kit::tr("hud.kitchen"), {kBottom, kStripAt, kStripSize}, hatchStyle);
    hatch->gameObject()->SetActive(false);
    controls->pirogButton = hatch->gameObject();
    controls->leftButton = stripPanel(world, roomCanvas, "leftButton", kHint, kit::tr("hud.leftDoor"), kHintFontSize);
    controls->rightButton =
        stripPanel(world, roomCanvas, "rightButton", kHint, kit::tr("hud.rightDoor"), kHintFontSize);

    auto* chair = roomCanvas->AddComponent<ChairScrape>();
    chair->controls = controls;
    chair->scrape = kit::speaker(world, sounds, "turnSound", kTurnSound);
    kit::button(world, roomCanvas, "OnLeftButtonClick", kit::asIs("<"), {{0, 0.5f}, {90, 0}, kTurnSize})
        ->onClick.add(chair, &ChairScrape::OnLeftButtonClick);
    kit::button(world, roomCanvas, "OnRightButtonClick", kit::asIs(">"), {{1, 0.5f}, {-90, 0}, kTurnSize})
        ->onClick.add(chair, &ChairScrape::OnRightButtonClick);
    // When a turn settles, the controls follow the facing it ended on.
    controls->onTelevisionViewClick.add(controls, &RoomControls::chekPos);
    return hatch.button;
}

} // namespace

OfficeHud buildHud(eng::World& world, const NightManagers& night, eng::GameObject* sounds) {
    OfficeHud out;
    out.totalCanvas = kit::canvas(world, "totalCanvas");
    night.energy->totalCanvas = out.totalCanvas;
    night.dying->totalCanvas = out.totalCanvas;

    out.hud = kit::group(world, out.totalCanvas, "hud");
    buildClockAndPower(world, out.hud, night.energy);
    buildDrinks(world, out.hud, night.energy, sounds);

    out.roomCanvas = kit::group(world, out.totalCanvas, "roomCanvas");
    night.dying->roomCanvas = out.roomCanvas;
    out.kitchenHatch = buildRoomControls(world, out.roomCanvas, night.controls, sounds);
    return out;
}

} // namespace scenes::office
