/*
 * Puts a hidden question card on the canvas and makes the given button open it instead of acting
 * at once. A press goes to the NewGameAsk component, which holds the LoadManager and the shade it
 * is to show; the card's two buttons report back to it. The component sits on the canvas, so
 * hiding the shade does not switch it off.
 */
#include "scenes/menu/MenuNewGameAsk.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/menu/LoadManager.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/look/ButtonStyles.h"
#include "scenes/look/Palette.h"
#include "scenes/menu/NewGameAsk.h"

namespace scenes::menu {
namespace {

namespace pal = look::palette;
using eng::Vec2;

constexpr eng::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr eng::Color kCard{0.08f, 0.08f, 0.1f, 0.97f};
constexpr Vec2 kCardSize{1000, 520};
constexpr Vec2 kAnswerSize{440, 110};

} // namespace

void buildNewGameAsk(eng::World& world, eng::GameObject* canvas, LoadManager* menu, eng::Button* newGame) {
    auto* ask = canvas->AddComponent<NewGameAsk>();
    ask->menu = menu;
    // Drops every handler added so far, the direct LoadManager::newGame included; a handler added
    // after this call stays.
    newGame->onClick.clear();
    newGame->onClick.add(ask, &NewGameAsk::askNewGame);

    eng::GameObject* shade = kit::layer(world, canvas, "newGameAsk", kShade);
    kit::fitReference(shade);
    eng::GameObject* card = kit::panel(world, shade, "card", {{0, 0}, kCardSize}, kCard, true);
    kit::text(world, card, "title", kit::tr("newGameAsk.title"), {{0.5f, 1}, {0, -70}, {kCardSize.x - 60, 90}}, 56, pal::kText)->bold =
        true;
    kit::text(world, card, "words", kit::tr("newGameAsk.words"), {{0.5f, 1}, {0, -200}, {kCardSize.x - 80, 150}}, 38, pal::kTextDim);
    // The centres are 480 apart and each answer is 440 wide, which leaves a gap of 40 between
    // them.
    kit::button(world, card, "confirmNewGame", kit::tr("newGameAsk.yes"), {{0.5f, 0}, {-240, 100}, kAnswerSize}, look::edgedButton())
        ->onClick.add(ask, &NewGameAsk::confirmNewGame);
    kit::button(world, card, "cancelNewGame", kit::tr("newGameAsk.no"), {{0.5f, 0}, {240, 100}, kAnswerSize}, look::edgedButton())
        ->onClick.add(ask, &NewGameAsk::cancelNewGame);
    shade->SetActive(false);
    ask->panel = shade;
}

} // namespace scenes::menu
