#include "scenes/menu/MenuScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/LoadManager.h"
#include "scenes/menu/SecurityTablet.h"

namespace scenes {
namespace {

// --- scene values
constexpr int kCustomNights = 6;
constexpr eng::Color kBackdrop{0.05f, 0.05f, 0.07f, 1};
constexpr eng::Color kButton{0.18f, 0.18f, 0.21f, 1};
constexpr eng::Color kPaper{0.86f, 0.83f, 0.74f, 1};
constexpr eng::Color kInk{0.12f, 0.11f, 0.10f, 1};
constexpr eng::Color kLight{0.92f, 0.92f, 0.90f, 1};
// Touch targets stay well above 7% of the screen height (76 of 1080 units).
constexpr eng::Vec2 kMainButtonSize{520, 120};
constexpr eng::Vec2 kNightButtonSize{160, 120};
constexpr float kNightButtonPitch = 190;
// The columns leave the middle of the lower half to the security tablet on the desk.
constexpr float kLeftColumn = -560;
constexpr float kRightColumn = 600;

constexpr const char* kHeadline = "NIGHT GUARD WANTED";
constexpr const char* kStory =
    "The office block at the end of the ring road is hiring a night guard again. "
    "Twelve to six, five nights, good pay. The last guard left after his third shift "
    "and would not say why. Power is rationed after midnight: watch the cameras, "
    "keep the doors shut when you hear steps, and whatever walks the corridors, "
    "do not let it reach your desk.";

// --- shapes used more than once
eng::RectTransform* placeRect(eng::GameObject* o, eng::Vec2 position, eng::Vec2 size) {
    auto* r = o->AddComponent<eng::RectTransform>();
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return r;
}

eng::GameObject* screenLayer(eng::World& world, const char* name, eng::GameObject* parent, eng::Color color) {
    eng::GameObject* o = world.create(name, parent);
    o->AddComponent<eng::RectTransform>()->fill();
    o->AddComponent<eng::Image>()->color = color;
    return o;
}

eng::Text* label(eng::World& world, const std::string& name, eng::GameObject* parent, const std::string& text,
                 eng::Vec2 position, eng::Vec2 size, int fontSize, eng::Color color = kLight) {
    eng::GameObject* o = world.create(name, parent);
    placeRect(o, position, size);
    auto* t = o->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    return t;
}

// An image that takes the taps, the button on it, and its caption as a child.
eng::Button* button(eng::World& world, const std::string& name, eng::GameObject* parent, const std::string& caption,
                    eng::Vec2 position, eng::Vec2 size) {
    eng::GameObject* o = world.create(name, parent);
    placeRect(o, position, size);
    o->AddComponent<eng::Image>()->color = kButton;
    auto* b = o->AddComponent<eng::Button>();
    eng::GameObject* text = world.create("label", o);
    text->AddComponent<eng::RectTransform>()->fill();
    auto* t = text->AddComponent<eng::Text>();
    t->text = caption;
    t->fontSize = 52;
    t->color = kLight;
    return b;
}

// --- areas
void buildMainColumn(eng::World& world, eng::GameObject* gmenu, LoadManager* menu) {
    label(world, "nightCaption", gmenu, "Night", {kLeftColumn - 90, 250}, {260, 100}, 60);
    menu->txt_lvl = label(world, "txt_lvl", gmenu, "", {kLeftColumn + 110, 250}, {140, 100}, 72);

    button(world, "newGame", gmenu, "New game", {kLeftColumn, 110}, kMainButtonSize)
        ->onClick.add(menu, &LoadManager::newGame);
    button(world, "resumeGame", gmenu, "Resume", {kLeftColumn, -40}, kMainButtonSize)
        ->onClick.add(menu, &LoadManager::resumeGame);
    button(world, "exit", gmenu, "Exit", {kLeftColumn, -340}, kMainButtonSize)->onClick.add(menu, &LoadManager::exit);
}

void buildCustomNights(eng::World& world, eng::GameObject* gmenu, LoadManager* menu) {
    label(world, "customNightCaption", gmenu, "Custom night", {kRightColumn, 250}, {600, 100}, 60);
    for (int night = 1; night <= kCustomNights; ++night) {
        int column = (night - 1) % 3;
        int row = (night - 1) / 3;
        eng::Vec2 at{kRightColumn + (column - 1) * kNightButtonPitch, 110 - row * 150.0f};
        eng::Button* b = button(world, "customNightStart" + std::to_string(night), gmenu, std::to_string(night), at,
                                kNightButtonSize);
        b->onClick.add(menu, &LoadManager::customNightStart, night);
        menu->customButton.push_back(b);
    }

    eng::Text* extra = label(world, "beskText", gmenu, "The extra night is open. Nothing keeps you out now.",
                             {kRightColumn, -210}, {620, 150}, 38);
    extra->gameObject()->SetActive(false);
    menu->beskText = extra->gameObject();
}

void buildExtras(eng::World& world, eng::GameObject* gmenu) {
    eng::GameObject* extras = world.create("extras", gmenu);
    extras->AddComponent<eng::RectTransform>()->fill();
    buildSecurityTablet(world, extras);
}

eng::GameObject* buildNewspaper(eng::World& world, eng::GameObject* canvas) {
    eng::GameObject* gzaeta = screenLayer(world, "gzaeta", canvas, kPaper);
    label(world, "headline", gzaeta, kHeadline, {0, 330}, {1600, 160}, 110, kInk)->bold = true;
    label(world, "story", gzaeta, kStory, {0, -60}, {1400, 560}, 46, kInk);
    gzaeta->SetActive(false);
    return gzaeta;
}

eng::GameObject* buildLoadingScreen(eng::World& world, eng::GameObject* canvas) {
    eng::GameObject* loading = screenLayer(world, "loading", canvas, eng::Color::black());
    label(world, "loadingText", loading, "Loading...", {0, 0}, {800, 140}, 72);
    loading->SetActive(false);
    return loading;
}

} // namespace

void buildMenu(eng::World& world) {
    eng::GameObject* cameraObject = world.create("MenuCamera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<eng::Camera>()->clearColor = kBackdrop;

    eng::GameObject* canvas = world.create("MenuCanvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::RectTransform>()->fill();
    // The controller sits outside gmenu: hiding the menu must not stop its loading sequences.
    LoadManager* menu = canvas->AddComponent<LoadManager>();

    eng::GameObject* gmenu = screenLayer(world, "gmenu", canvas, kBackdrop);
    label(world, "title", gmenu, "NIGHT OFFICE", {0, 420}, {1400, 150}, 110)->bold = true;
    buildMainColumn(world, gmenu, menu);
    buildCustomNights(world, gmenu, menu);
    buildExtras(world, gmenu);
    menu->gmenu = gmenu;

    menu->gzaeta = buildNewspaper(world, canvas);
    menu->loading = buildLoadingScreen(world, canvas);
}

} // namespace scenes
