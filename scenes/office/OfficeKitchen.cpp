/*
 * Builds the kitchen's on-screen controls and wires them to the Pirozhok component that runs the
 * pies, tea and energy drinks. Button presses call Pirozhok directly, apart from opening and
 * closing the panel, which go to KitchenLook. KitchenLook then reads the stage of each chain in
 * LateUpdate and shows or hides the objects whose pointers are stored here. The room and the HUD
 * must be built first, because the panel and cards are parented to the HUD's canvases and the
 * hatch button is bound here. Controls under roomCanvas vanish with the office view, while those
 * under totalCanvas outlive it.
 */
#include "scenes/office/OfficeKitchen.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kitchen/Pirozhok.h"
#include "game/kitchen/podnosInstance.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Rects.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/ButtonStyles.h"
#include "scenes/look/Palette.h"
#include "scenes/office/OfficeHud.h"
#include "scenes/office/OfficeKitchenCutscenes.h"
#include "scenes/office/OfficeKitchenLook.h"
#include "scenes/office/OfficeLayout.h"
#include "scenes/office/OfficeRoom.h"

namespace scenes::office {
namespace {

using eng::Vec2;
namespace pal = look::palette;

// ---- the night's stock as the night starts
constexpr int kCansAtStart = 4;
// Used twice: as the starting stock in buildKitchen and as the first text of the pies label in
// buildPanel, so the two agree from the first frame.
constexpr int kPiesAtStart = 24;  // the first visits and a first attack while the first batch bakes
constexpr int kTeaAtStart = 12;
// ---- the kitchen panel, opened from the back-wall hatch
constexpr Vec2 kPanelSize{1000, 720};
constexpr Vec2 kActionSize{440, 110};
constexpr float kActionX = -230;
constexpr float kStockX = 250;
// Row centres step down from here: rows 0 to 3 sit at -165, -280, -395 and -510. Action buttons
// and stock lines share this formula, so each button lines up with the stock it feeds.
constexpr float kRowsTop = -165;
// Must stay above the 110 height of kActionSize, or neighbouring buttons overlap; 115 leaves a gap
// of 5.
constexpr float kRowStep = 115;
constexpr int kTitleSize = 56;
constexpr int kStockSize = 44;
constexpr int kHintSize = 30;
// ---- the cards over the view
constexpr Vec2 kCardSize{520, 180};
constexpr float kCardX = -290;  // from the right edge, under the right turn
constexpr float kCardY = 105;
// Cards are 180 high, so a step of 195 leaves 15 between the oven card at 105 and the kettle card
// at 300.
constexpr float kCardStep = 195;
constexpr Vec2 kBarSize{440, 26};
constexpr int kCardTextSize = 34;
constexpr eng::Color kBarBack{0.15f, 0.15f, 0.17f, 1};
constexpr eng::Color kPieBar{0.9f, 0.75f, 0.45f, 1};
constexpr eng::Color kOvenBar{0.95f, 0.45f, 0.15f, 1};
constexpr eng::Color kKettleBar{0.5f, 0.75f, 0.95f, 1};
constexpr eng::Color kReady{0.55f, 0.85f, 0.45f, 1};
// ---- sounds
constexpr const char* kEatSound = "eat";
constexpr const char* kDrinkSound = "drink";

// A bar that fills from the left, on its own dark track.
eng::Image* bar(eng::World& world, eng::GameObject* parent, const std::string& name, const kit::Place& place, eng::Color color) {
    eng::GameObject* track = kit::panel(world, parent, name + "Track", place, kBarBack);
    auto* image = kit::layer(world, track, name, color, false)->GetComponent<eng::Image>();
    // The fill amount only has an effect on a Filled image, so the type is set along with the
    // method before the bar is emptied.
    image->type = eng::ImageType::Filled;
    image->fillMethod = eng::FillMethod::Horizontal;
    image->setFillAmount(0.0f);
    // The caller gets the moving fill, not the track; the track is its parent, so hiding the card
    // hides both.
    return image;
}

// Returns the object instead of the Text, because these captions are swapped by switching objects
// on and off and their words stay fixed.
eng::GameObject* caption(eng::World& world, eng::GameObject* parent, const std::string& name, const kit::Words& words,
                         const kit::Place& place, eng::Color color, bool shown) {
    eng::GameObject* o = kit::text(world, parent, name, words, place, kCardTextSize, color)->gameObject();
    o->SetActive(shown);
    return o;
}

// Builds a button that stays out of sight until its chain offers something to do. No action is
// bound here: each caller adds its own onClick.
eng::Button* hiddenButton(eng::World& world, eng::GameObject* parent, const std::string& name, const kit::Words& words,
                          const kit::Place& place, int fontSize) {
    kit::ButtonParts b = kit::button(world, parent, name, words, place, look::edgedButton(fontSize));
    b->gameObject()->SetActive(false);
    return b.button;
}

// Where the panel's row-th action button sits.
kit::Place action(int row) { return {{0.5f, 1}, {kActionX, kRowsTop - kRowStep * static_cast<float>(row)}, kActionSize}; }

// One line of the stock column: what it is, and the label that counts it.
eng::Text* stockRow(eng::World& world, eng::GameObject* panel, const std::string& name, const kit::Words& what, int row,
                    const kit::Words& value) {
    // Same height as action(row), which keeps the stock line level with the button of that number.
    const float y = kRowsTop - kRowStep * static_cast<float>(row);
    // The caption is left-aligned around x = 210 and the value right-aligned around x = 400, so a
    // growing number extends towards its caption and keeps its right edge still.
    kit::text(world, panel, name + "Caption", what, {{0.5f, 1}, {kStockX - 40, y}, {400, 80}}, kStockSize, pal::kTextDim,
              eng::TextAnchor::MiddleLeft);
    return kit::text(world, panel, name, value, {{0.5f, 1}, {kStockX + 150, y}, {160, 80}}, kStockSize, pal::kText,
                     eng::TextAnchor::MiddleRight);
}

KitchenLook* buildPanel(eng::World& world, eng::GameObject* roomCanvas, eng::GameObject* managers, Pirozhok* kitchen,
                        podnosInstance* tray) {
    // The look lives on the managers object, not on the panel: its LateUpdate has to keep
    // following the chains while the panel is hidden. Its hatch is filled in afterwards by
    // buildKitchen.
    auto* look = managers->AddComponent<KitchenLook>();
    look->kitchen = kitchen;
    look->tray = tray;
    // Parented to the office controls, so hiding roomCanvas takes the panel out of view as well.
    eng::GameObject* panel = kit::panel(world, roomCanvas, "kitchenPanel", {{0, 40}, kPanelSize}, pal::kPanel, true);
    look->panel = panel;
    kit::text(world, panel, "title", kit::tr("kitchen.title"), {{0.5f, 1}, {0, -60}, {700, 80}}, kTitleSize, pal::kText);
    kit::button(world, panel, "closeKitchen", kit::asIs("X"), {{1, 1}, {-55, -55}, {80, 80}}, look::edgedButton(44))
        ->onClick.add(look, &KitchenLook::closeKitchen);

    kit::ButtonParts pies = kit::button(world, panel, "startLepka", kit::tr("kitchen.makePies"), action(0), look::edgedButton(44));
    // The press only tells the kitchen to start. KitchenLook sees the stage become Moulding, then
    // closes the panel, hides this button and brings up the moulding panel.
    pies->onClick.add(kitchen, &Pirozhok::startLepka);
    look->makePies = pies->gameObject();
    kit::ButtonParts kettle = kit::button(world, panel, "startChainik", kit::tr("kitchen.boilTea"), action(1), look::edgedButton(44));
    kettle->onClick.add(kitchen, &Pirozhok::startChainik);
    // Hidden by KitchenLook when the kettle is being put on and shown again once it is Cold, so a
    // second boil can't be started from here meanwhile.
    look->kettleButton = kettle->gameObject();
    kit::ButtonParts drink = kit::button(world, panel, "buttonEnergy", kit::tr("kitchen.energyDrink"), action(2), look::edgedButton(44));
    drink->onClick.add(kitchen, &Pirozhok::startEnergy);
    // Handed to the kitchen itself, unlike the two buttons above, which KitchenLook switches.
    kitchen->buttonEnergy = drink->gameObject();

    kitchen->txt_total_count = stockRow(world, panel, "txt_total_count", kit::tr("kitchen.pies"), 0, kit::asIs(std::to_string(kPiesAtStart)));
    kitchen->txt_count_ch = stockRow(world, panel, "txt_count_ch", kit::tr("kitchen.tea"), 1, kit::asIs(std::to_string(kTeaAtStart)));
    kitchen->txt_count_can = stockRow(world, panel, "txt_count_can", kit::tr("kitchen.cans"), 2, kit::asIs("0"));
    kitchen->money_txt = stockRow(world, panel, "money_txt", kit::tr("kitchen.earned"), 3, kit::asIs("0"));
    kit::text(world, panel, "hint", kit::tr("kitchen.hint"), {{0.5f, 0}, {0, 55}, {920, 90}}, kHintSize, pal::kTextDim);
    // Starts closed; the hatch opens it through KitchenLook::openKitchen.
    panel->SetActive(false);
    return look;
}

// Moulding: the pie under the hands, the count so far, and the stop that bakes what there is.
void buildLepkaUI(eng::World& world, eng::GameObject* cards, Pirozhok* kitchen) {
    eng::GameObject* ui = kit::panel(world, cards, "lepkaUI", {{0.5f, 0}, {0, 270}, {760, 230}}, pal::kPanel, true);
    kit::text(world, ui, "caption", kit::tr("kitchen.moulding"), {{0.5f, 1}, {-120, -40}, {460, 60}}, kCardTextSize, pal::kText,
              eng::TextAnchor::MiddleLeft);
    kitchen->txt_count = kit::text(world, ui, "txt_count", kit::asIs("0"), {{0.5f, 1}, {220, -40}, {100, 60}}, kCardTextSize, pal::kText,
                                   eng::TextAnchor::MiddleRight);
    // Fixed text: if Pirozhok::kBatchSize changes, this label must be changed by hand, as must the
    // rows and columns of the pie grid in the kitchen set.
    kit::text(world, ui, "ofTwelve", kit::asIs("/ 12"), {{0.5f, 1}, {330, -40}, {90, 60}}, kCardTextSize, pal::kTextDim,
              eng::TextAnchor::MiddleLeft);
    kitchen->pirogBar = bar(world, ui, "pirogBar", {{0.5f, 1}, {0, -95}, {680, 26}}, kPieBar);
    kit::button(world, ui, "stopped", kit::tr("kitchen.stopAndBake"), {{0.5f, 0}, {0, 50}, {420, 80}}, look::edgedButton(38))
        ->onClick.add(kitchen, &Pirozhok::stopped);
    // KitchenLook shows it when the pie stage becomes Moulding.
    ui->SetActive(false);
    kitchen->lepkaUI = ui;
}

// A card at the top of the view: what a chain is doing, its bar, and its hand-over button.
eng::GameObject* card(eng::World& world, eng::GameObject* cards, const std::string& name, const kit::Words& title, int row) {
    // Row 0 is the oven at 105 and row 1 the kettle at 300, so both can be on view together
    // without overlapping.
    const float y = kCardY + kCardStep * static_cast<float>(row);
    eng::GameObject* c = kit::panel(world, cards, name, {{1, 0}, {kCardX, y}, kCardSize}, pal::kPanel, true);
    kit::text(world, c, "title", title, {{0, 1}, {110, -35}, {200, 50}}, kCardTextSize, pal::kTextDim, eng::TextAnchor::MiddleLeft);
    c->SetActive(false);
    return c;
}

void buildOvenCard(eng::World& world, eng::GameObject* cards, Pirozhok* kitchen) {
    eng::GameObject* c = card(world, cards, "bakeUI", kit::tr("kitchen.oven"), 0);
    // The baking and ready captions occupy the same spot, so just one of them may be shown at a
    // time; the card starts with the baking one.
    kitchen->txt_baked = caption(world, c, "txt_baked", kit::tr("kitchen.baking"), {{1, 1}, {-130, -35}, {240, 50}}, pal::kText, true);
    kitchen->txt_baked_finish = caption(world, c, "txt_baked_finish", kit::tr("kitchen.ready"), {{1, 1}, {-130, -35}, {240, 50}}, kReady, false);
    kitchen->bakeBar = bar(world, c, "bakeBar", {{0.5f, 0}, {0, 112}, kBarSize}, kOvenBar);
    kitchen->dropButton = hiddenButton(world, c, "dropButton", kit::tr("kitchen.takeOut"), {{0.5f, 0}, {0, 50}, {440, 80}}, 34)->gameObject();
    // dropButton holds the object, so the Button is fetched back from it to bind the hand-over.
    kitchen->dropButton->GetComponent<eng::Button>()->onClick.add(kitchen, &Pirozhok::givePirogi);
    // KitchenLook hides this card when the pie stage returns to Idle, after the batch has left the
    // oven.
    kitchen->bakeUI = c;
}

void buildKettleCard(eng::World& world, eng::GameObject* cards, Pirozhok* kitchen) {
    eng::GameObject* c = card(world, cards, "chainikUI", kit::tr("kitchen.kettle"), 1);
    kitchen->txt_ch = caption(world, c, "txt_ch", kit::tr("kitchen.boiling"), {{1, 1}, {-130, -35}, {240, 50}}, pal::kText, true);
    kitchen->txt_ch_finish = caption(world, c, "txt_ch_finish", kit::tr("kitchen.ready"), {{1, 1}, {-130, -35}, {240, 50}}, kReady, false);
    kitchen->chainikBar = bar(world, c, "chainikBar", {{0.5f, 0}, {0, 112}, kBarSize}, kKettleBar);
    eng::Button* pour = hiddenButton(world, c, "dropButtonChai", kit::tr("kitchen.pour"), {{0.5f, 0}, {0, 50}, {440, 80}}, 34);
    // Pouring hands over the tea; once the kettle stage is Cold again, KitchenLook hides the card
    // and brings back the boil button.
    pour->onClick.add(kitchen, &Pirozhok::giveChai);
    kitchen->dropButtonChai = pour->gameObject();
    kitchen->chainikUI = c;
}

} // namespace

Pirozhok* buildKitchen(eng::World& world, const OfficeRoom& room, const OfficeHud& hud, eng::GameObject* sounds) {
    // Created without a parent, so hiding the office canvas or a cut-scene can't switch off the
    // components that drive them.
    eng::GameObject* managers = world.create("Kitchen");
    auto* kitchen = managers->AddComponent<Pirozhok>();
    auto* tray = managers->AddComponent<podnosInstance>();
    kitchen->can_count = kCansAtStart;
    kitchen->pirogi_count = kPiesAtStart;
    kitchen->chai_count = kTeaAtStart;
    // Hidden by KitchenLook during moulding and while the kettle is put on, and shown again when
    // the pies reach Baking.
    kitchen->uiGG = hud.roomCanvas;
    kitchen->cameraGG = room.roomCamera;
    kitchen->aud_eat = kit::speaker(world, sounds, "kitchenEatSound", kEatSound);
    kitchen->aud_drink = kit::speaker(world, sounds, "kitchenDrinkSound", kDrinkSound);
    kitchen->aud_error = kit::speaker(world, sounds, "kitchenRefusalSound", kRefusalSound);

    // Fills the kitchen's and the tray's scene fields: pies, cut-scene roots, cameras, steam and
    // oven light.
    buildKitchenSet(world, room.game, kitchen, tray);

    KitchenLook* look = buildPanel(world, hud.roomCanvas, managers, kitchen, tray);
    // KitchenLook closes the panel whenever this object is inactive in the hierarchy, so turning
    // away from the back wall also shuts the kitchen.
    look->hatch = hud.kitchenHatch->gameObject();
    hud.kitchenHatch->onClick.add(look, &KitchenLook::openKitchen);

    // The oven and kettle cards go with the office controls (away while the monitor is up or a
    // cut-scene plays); the moulding panel and the stop-drinking control are the cut-scenes' own.
    eng::GameObject* status = kit::group(world, hud.roomCanvas, "kitchenStatus");
    buildOvenCard(world, status, kitchen);
    buildKettleCard(world, status, kitchen);
    // Parented to totalCanvas because roomCanvas is switched off during moulding; under roomCanvas
    // the stop button would disappear just when it is needed.
    eng::GameObject* cutscenes = kit::group(world, hud.totalCanvas, "kitchenCutscenes");
    buildLepkaUI(world, cutscenes, kitchen);
    kitchen->buttonStopEnergy =
        hiddenButton(world, cutscenes, "buttonStopEnergy", kit::tr("kitchen.stopDrinking"), {{0.5f, 0}, {0, 170}, {560, 110}}, 44)->gameObject();
    // KitchenLook shows this button when the drink stage becomes Drinking; pressing it calls
    // stopEnergy.
    kitchen->buttonStopEnergy->GetComponent<eng::Button>()->onClick.add(kitchen, &Pirozhok::stopEnergy);
    return kitchen;
}

} // namespace scenes::office
