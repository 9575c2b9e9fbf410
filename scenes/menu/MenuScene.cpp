#include "scenes/menu/MenuScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/SceneIds.h"
#include "game/menu/LoadLevelTrig.h"
#include "game/menu/LoadManager.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/look/Atmosphere.h"
#include "scenes/look/ButtonStateLook.h"
#include "scenes/look/ButtonStyles.h"
#include "scenes/look/Palette.h"
#include "scenes/menu/MenuCorridor.h"
#include "scenes/menu/MenuNewGameAsk.h"
#include "scenes/menu/MenuNotice.h"
#include "scenes/menu/MenuPages.h"
#include "scenes/menu/MenuPrompts.h"
#include "scenes/menu/MenuSettings.h"
#include "scenes/menu/MenuShop.h"
#include "scenes/menu/MenuShopDoor.h"
#include "scenes/menu/MenuSounds.h"
#include "scenes/menu/SecurityTablet.h"

namespace scenes {
namespace {

namespace pal = look::palette;
using eng::Vec2;

// --- scene values
constexpr int kCustomNights = 6;
constexpr eng::Color kBackdrop = pal::kNight;
// Over the corridor: dark enough for the text, thin enough to see him standing there.
constexpr eng::Color kVeil{0.0f, 0.0f, 0.0f, 0.35f};
constexpr eng::Color kTitle{0.82f, 0.1f, 0.07f, 1};
constexpr eng::Color kTitleShadow{0, 0, 0, 0.85f};
constexpr eng::Color kExtraNightInk{0.95f, 0.55f, 0.45f, 1};
// Touch targets stay well above 7% of the screen height (76 of 1080 units).
constexpr Vec2 kMainButtonSize{520, 100};
constexpr Vec2 kNightButtonSize{160, 120};
constexpr int kNightFontSize = 60;
constexpr float kNightButtonPitch = 190;
// The columns leave the middle of the lower half to the security tablet on the desk.
constexpr float kLeftColumn = -560;
constexpr float kRightColumn = 600;

// A red edge at the left marks a button as something to press; a locked one greys out all over.
kit::ButtonParts menuButton(eng::World& world, eng::GameObject* parent, const std::string& name, const kit::Words& caption,
                        const kit::Place& place, int fontSize = look::kEdgedButtonFontSize) {
    kit::ButtonStyle style = look::edgedButton(fontSize);
    style.colors.highlighted = {1.0f, 0.9f, 0.9f, 1};
    style.colors.pressed = {1.0f, 0.55f, 0.5f, 1};
    style.colors.disabled = {0.5f, 0.5f, 0.5f, 0.55f};
    kit::ButtonParts made = kit::button(world, parent, name, caption, place, style);
    auto* state = made.button->gameObject()->AddComponent<look::ButtonStateLook>();
    state->button = made.button;
    state->caption = made.caption;
    state->enabledColor = pal::kText;
    return made;
}

// --- areas
void buildTitle(eng::World& world, eng::GameObject* gmenu) {
    // A dark copy under the title keeps it legible over the lit corridor.
    kit::text(world, gmenu, "titleShadow", kit::tr("menu.title"), {{6, 414}, {1400, 170}}, 130, kTitleShadow)->bold = true;
    kit::text(world, gmenu, "title", kit::tr("menu.title"), {{0, 420}, {1400, 170}}, 130, kTitle)->bold = true;
    kit::text(world, gmenu, "tagline", kit::tr("menu.tagline"), {{0, 325}, {1400, 60}}, 36,
              pal::kTextDim);
}

// Hands back the buttons that lead into a night.
std::vector<eng::Button*> buildMainColumn(eng::World& world, eng::GameObject* gmenu, LoadManager* menu) {
    kit::panel(world, gmenu, "mainPanel", {{kLeftColumn, -45}, {600, 690}}, pal::kPanel);
    kit::text(world, gmenu, "nightCaption", kit::tr("menu.night"), {{kLeftColumn - 90, 250}, {260, 100}}, 60, pal::kTextDim);
    menu->txt_lvl = kit::text(world, gmenu, "txt_lvl", kit::asIs(""), {{kLeftColumn + 110, 250}, {140, 100}}, 80, pal::kText);
    menu->txt_lvl->bold = true;

    kit::ButtonParts newGame = menuButton(world, gmenu, "newGame", kit::tr("menu.newGame"), {{kLeftColumn, 140}, kMainButtonSize});
    newGame->onClick.add(menu, &LoadManager::newGame);
    kit::ButtonParts resume = menuButton(world, gmenu, "resumeGame", kit::tr("menu.resume"), {{kLeftColumn, 20}, kMainButtonSize});
    resume->onClick.add(menu, &LoadManager::resumeGame);
    menuButton(world, gmenu, "exit", kit::tr("menu.exit"), {{kLeftColumn, -340}, kMainButtonSize})->onClick.add(menu, &LoadManager::exit);
    return {newGame.button, resume.button};
}

void buildCustomNights(eng::World& world, eng::GameObject* gmenu, LoadManager* menu) {
    kit::panel(world, gmenu, "customPanel", {{kRightColumn, -25}, {640, 650}}, pal::kPanel);
    kit::text(world, gmenu, "customNightCaption", kit::tr("menu.customNight"), {{kRightColumn, 250}, {600, 100}}, 60, pal::kTextDim);
    for (int night = 1; night <= kCustomNights; ++night) {
        int column = (night - 1) % 3;
        int row = (night - 1) / 3;
        Vec2 at{kRightColumn + (column - 1) * kNightButtonPitch, 110 - row * 150.0f};
        kit::ButtonParts b = menuButton(world, gmenu, "customNightStart" + std::to_string(night), kit::asIs(std::to_string(night)),
                                        {at, kNightButtonSize}, kNightFontSize);
        b->onClick.add(menu, &LoadManager::customNightStart, night);
        // The number sits high so the lock mark fits under it.
        b.caption->gameObject()->GetComponent<eng::RectTransform>()->anchoredPosition = {0, 16};
        // Nights not reached yet say so, not only by a greyer colour.
        eng::Text* lock = kit::text(world, b->gameObject(), "locked", kit::tr("menu.locked"), {{0.5f, 0.0f}, {0, 20}, {150, 36}},
                                    kit::kMinFontSize, pal::kBlood);
        b->gameObject()->GetComponent<look::ButtonStateLook>()->lockMark = lock->gameObject();
        lock->gameObject()->SetActive(false);
        menu->customButton.push_back(b.button);
    }

    eng::Text* extra = kit::text(world, gmenu, "beskText", kit::tr("menu.extraNight"),
                                 {{kRightColumn, -210}, {620, 150}}, 38, kExtraNightInk);
    extra->gameObject()->SetActive(false);
    menu->beskText = extra->gameObject();
}

} // namespace

void buildMenu(eng::World& world) {
    eng::GameObject* cameraObject = world.create("MenuCamera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    // Without an ear the mixer plays nothing: the hum and the clicks need one.
    cameraObject->AddComponent<eng::AudioListener>();
    camera->clearColor = kBackdrop;
    // The corridor's far end sinks into the dark behind him.
    look::Atmosphere air;
    air.fog = true;
    air.fogColor = kBackdrop;
    air.fogStart = 6.0f;
    air.fogEnd = 22.0f;
    look::applyAtmosphere(world, air);
    menu::buildCorridor(world, camera);

    eng::GameObject* canvas = kit::canvas(world, "MenuCanvas");
    // The controller sits outside gmenu: hiding the menu must not stop its loading sequences.
    LoadManager* menu = canvas->AddComponent<LoadManager>();

    eng::GameObject* gmenu = kit::layer(world, canvas, "gmenu", kVeil);
    buildTitle(world, gmenu);
    eng::GameObject* mainColumn = kit::sideFrame(world, gmenu, "mainColumn", 0);
    const std::vector<eng::Button*> intoNight = buildMainColumn(world, mainColumn, menu);
    eng::Button* settingsButton =
        menuButton(world, mainColumn, "openSettings", kit::tr("settings.open"), {{kLeftColumn, -100}, kMainButtonSize}).button;
    menu::buildMenuNotice(world, mainColumn);
    eng::GameObject* customColumn = kit::sideFrame(world, gmenu, "customColumn", 1);
    buildCustomNights(world, customColumn, menu);
    // The arcade fight, at the foot of the corridor between the columns (kept with the right
    // column, so a narrower screen moves it left of the lowered tablet), under the raised
    // tablet: a scene-load trigger used as the button's action.
    kit::ButtonParts arcade = menuButton(world, customColumn, "loadScene", kit::tr("menu.arcade"), {{0, -470}, {440, 90}});
    auto* toArcade = arcade->gameObject()->AddComponent<LoadLevelTrig>();
    toArcade->sceneIndex = scene::kArcade.index;
    arcade->onClick.add(toArcade, &LoadLevelTrig::loadScene);

    eng::GameObject* extras = kit::group(world, gmenu, "extras");
    buildSecurityTablet(world, extras);
    menu->gmenu = gmenu;
    // New game over a saved night asks first; before anything else hangs on the button.
    menu::buildNewGameAsk(world, canvas, menu, intoNight.front());

    menu::MenuShopDoor* shop = menu::buildShop(world, canvas, gmenu);
    menuButton(world, mainColumn, "openShop", kit::tr("shop.title"), {{kLeftColumn, -220}, kMainButtonSize})
        ->onClick.add(shop, &menu::MenuShopDoor::openShop);

    menu->gzaeta = menu::buildNewspaper(world, canvas);
    menu->loading = menu::buildLoadingScreen(world, canvas);
    menu::buildMenuPrompts(world, canvas, gmenu, intoNight);
    menu::buildMenuSettings(world, canvas, settingsButton);
    menu::addMenuSounds(world, canvas, extras);
}

} // namespace scenes
