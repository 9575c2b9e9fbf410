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
#include "scenes/look/ButtonStyles.h"
#include "scenes/look/PowerOutControls.h"
#include "scenes/look/UsageMeter.h"

namespace scenes::office {
namespace {

using eng::Vec2;

// ---- clock and power
constexpr eng::Color kBox{0, 0, 0, 0.4f};
// ---- the usage bars, right of the power's number, rising like a signal meter
constexpr int kUsageBars = 4;
constexpr float kBarWidth = 16.0f;
constexpr float kBarStep = 24.0f;
constexpr float kBarFirstX = 200.0f;
constexpr float kBarShortest = 20.0f;
constexpr float kBarRise = 12.0f;
constexpr eng::Color kBarDim{0.3f, 0.3f, 0.3f, 0.7f};
constexpr eng::Color kBarLit[kUsageBars] = {{0.35f, 0.85f, 0.4f}, {0.35f, 0.85f, 0.4f}, {0.95f, 0.75f, 0.2f}, {0.95f, 0.25f, 0.15f}};
// ---- the drinks shelf: green glass bottles with a red cap and a pale label, on a plank
constexpr int kBottles = 4;
constexpr eng::Color kGlass{0.16f, 0.45f, 0.24f};
constexpr eng::Color kCap{0.75f, 0.15f, 0.1f};
constexpr eng::Color kBottleLabel{0.85f, 0.8f, 0.6f};
constexpr eng::Color kPlank{0.4f, 0.27f, 0.15f};
constexpr const char* kDrinkSound = "drink";
// ---- the office controls: the bottom strip holds one control at a time
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kStripAt{0, 80};
constexpr Vec2 kStripSize{700, 110};
// A door's hint sits low in the gap between the right doorway (left of the middle) and the
// kitchen's cards (bottom right; at 4:3 they reach 170 units right of the middle), so it
// covers neither his legs in either doorway nor the cards.
constexpr Vec2 kHintAt{-20, 90};
constexpr Vec2 kHintSize{350, 130};
constexpr int kHintFontSize = 28;
constexpr eng::Color kHatch{0.3f, 0.2f, 0.1f, 0.9f};
constexpr eng::Color kHint{0, 0, 0, 0.5f};
constexpr Vec2 kTurnSize{140, 300};
constexpr const char* kTurnSound = "footstep";  // the chair scrapes as the guard turns

// A hidden hint panel, with its words.
eng::GameObject* stripPanel(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Color color,
                            const kit::Words& words, int fontSize) {
    eng::GameObject* o = kit::panel(world, parent, name, {kBottom, kHintAt, kHintSize}, color);
    kit::label(world, o, "label", words, fontSize, kHudText);
    o->SetActive(false);
    return o;
}

void buildClockAndPower(eng::World& world, eng::GameObject* hud, EnergyGG* energy) {
    eng::GameObject* clockBox = kit::panel(world, hud, "clock", {{1, 1}, {-160, -60}, {260, 90}}, kBox);
    energy->text_am = kit::text(world, clockBox, "text_am", kit::asIs("12"), {{0.35f, 0.5f}, {0, 0}, {150, 90}}, 64, kHudText);
    kit::text(world, clockBox, "suffix", kit::tr("hud.am"), {{0.78f, 0.5f}, {0, 0}, {100, 90}}, 40, kHudText);
    eng::GameObject* powerBox = kit::panel(world, hud, "power", {{0, 0}, {170, 60}, {300, 90}}, kBox);
    energy->text_power = kit::text(world, powerBox, "text_power", kit::asIs("100"), {{0.0f, 0.5f}, {95, 0}, {170, 90}}, 56, kHudText);
    auto* meter = powerBox->AddComponent<look::UsageMeter>();
    meter->energy = energy;
    for (int i = 0; i < kUsageBars; ++i) {
        const float h = kBarShortest + kBarRise * static_cast<float>(i);
        const float x = kBarFirstX + kBarStep * static_cast<float>(i);
        const float y = (h - kBarShortest - kBarRise * (kUsageBars - 1)) / 2;
        eng::GameObject* bar = kit::panel(world, powerBox, "usageBar" + std::to_string(i), {{0.0f, 0.5f}, {x, y}, {kBarWidth, h}}, kBarDim);
        eng::GameObject* lit = kit::panel(world, bar, "lit", {{0, 0}, {kBarWidth, h}}, kBarLit[i]);
        lit->SetActive(i == 0);
        meter->lit.emplace_back(lit);
    }
}

// A bottle on the shelf, drawn bottom up: body, label, shoulder, neck, cap.
void bottle(eng::World& world, eng::GameObject* b) {
    kit::panel(world, b, "glass", {{0, -12}, {40, 66}}, kGlass);
    kit::panel(world, b, "label", {{0, -14}, {40, 24}}, kBottleLabel);
    kit::panel(world, b, "shoulder", {{0, 25}, {28, 10}}, kGlass);
    kit::panel(world, b, "neck", {{0, 36}, {14, 16}}, kGlass);
    kit::panel(world, b, "cap", {{0, 46}, {18, 8}}, kCap);
}

// The drinks shelf: one tap uses a bottle, from the fourth to the first.
void buildDrinks(eng::World& world, eng::GameObject* hud, EnergyGG* energy, eng::GameObject* sounds) {
    kit::ButtonParts drinks =
        kit::button(world, hud, "energyButton", kit::asIs(""), {{0, 0}, {170, 170}, {300, 110}}, look::officeButton());
    kit::panel(world, drinks->gameObject(), "plank", {{0.5f, 0.0f}, {0, 6}, {290, 10}}, kPlank);
    auto* gulp = drinks->gameObject()->AddComponent<BottleGulp>();
    gulp->energy = energy;
    gulp->gulp = kit::speaker(world, sounds, "drinkSound", kDrinkSound);
    gulp->bottles = kBottles;
    drinks->onClick.add(gulp, &BottleGulp::drink);
    drinks->onClick.add(energy, &EnergyGG::romUpdate);
    energy->energyButton = drinks->gameObject();
    for (int i = 0; i < kBottles; ++i) {
        eng::GameObject* b = world.create("rom_bottle" + std::to_string(i), drinks->gameObject());
        kit::rect(b, {{0, 0.5f}, {45.0f + 70.0f * static_cast<float>(i), 2.0f}, {40, 100}});
        bottle(world, b);
        energy->rom_bottle.push_back(b);
    }
}

eng::Button* buildRoomControls(eng::World& world, eng::GameObject* roomCanvas, RoomControls* controls, EnergyGG* energy,
                               eng::GameObject* sounds) {
    kit::ButtonParts raise = kit::button(world, roomCanvas, "OnOpenTVClick", kit::tr("hud.cameras"), {kBottom, kStripAt, kStripSize}, look::officeButton());
    raise->onClick.add(controls, &RoomControls::OnOpenTVClick);
    controls->camButton = raise->gameObject();
    // The kitchen's hatch behind the player; the kitchen binds what it opens.
    kit::ButtonStyle hatchStyle = look::officeButton();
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
    kit::button(world, roomCanvas, "OnLeftButtonClick", kit::asIs("<"), {{0, 0.5f}, {90, 0}, kTurnSize}, look::officeButton())
        ->onClick.add(chair, &ChairScrape::OnLeftButtonClick);
    kit::button(world, roomCanvas, "OnRightButtonClick", kit::asIs(">"), {{1, 0.5f}, {-90, 0}, kTurnSize}, look::officeButton())
        ->onClick.add(chair, &ChairScrape::OnRightButtonClick);
    // In a power-out the monitor and the doors are dead: their controls go.
    auto* dead = roomCanvas->AddComponent<look::PowerOutControls>();
    dead->energy = energy;
    dead->controls = controls;
    for (eng::GameObject* o : {controls->camButton.get(), controls->leftButton.get(), controls->rightButton.get()}) dead->dead.emplace_back(o);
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
    out.kitchenHatch = buildRoomControls(world, out.roomCanvas, night.controls, night.energy, sounds);
    return out;
}

} // namespace scenes::office
