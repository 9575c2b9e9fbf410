#include "scenes/ending/EndingScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ambient/ENDcheker.h"
#include "game/menu/loadScene.h"

namespace scenes {
namespace {

// --- scene values
constexpr eng::Color kDawn{0.93f, 0.80f, 0.58f, 1};
constexpr eng::Color kDark{0.08f, 0.02f, 0.02f, 1};
constexpr eng::Color kInkDark{0.10f, 0.08f, 0.06f, 1};
constexpr eng::Color kInkLight{0.90f, 0.86f, 0.84f, 1};
constexpr eng::Color kButton{0.18f, 0.18f, 0.21f, 1};

constexpr const char* kHappyTitle = "MORNING";
constexpr const char* kHappyStory =
    "The fifth night is over. At six the day shift unlocks the doors and finds you awake, "
    "tired and alive. The steps in the corridors are not heard again. You hand in your keys "
    "and walk out into the morning.";
constexpr const char* kBadTitle = "THE OFFICE REMEMBERS";
constexpr const char* kBadStory =
    "Five nights are behind you, but too many of them ended in the dark. The day shift finds "
    "the doors shut, the monitor still warm and your chair empty. Somewhere in the building, "
    "something has learnt your name.";

// A full-screen tableau: a backdrop, a title and a short text.
eng::GameObject* tableau(eng::World& world, const char* name, eng::GameObject* parent, eng::Color backdrop,
                         eng::Color ink, const char* title, const char* story) {
    eng::GameObject* o = world.create(name, parent);
    o->AddComponent<eng::RectTransform>()->fill();
    o->AddComponent<eng::Image>()->color = backdrop;

    eng::GameObject* head = world.create("title", o);
    auto* headRect = head->AddComponent<eng::RectTransform>();
    headRect->anchoredPosition = {0, 330};
    headRect->sizeDelta = {1600, 160};
    auto* headText = head->AddComponent<eng::Text>();
    headText->text = title;
    headText->fontSize = 100;
    headText->bold = true;
    headText->color = ink;

    eng::GameObject* body = world.create("story", o);
    auto* bodyRect = body->AddComponent<eng::RectTransform>();
    bodyRect->anchoredPosition = {0, 20};
    bodyRect->sizeDelta = {1400, 420};
    auto* bodyText = body->AddComponent<eng::Text>();
    bodyText->text = story;
    bodyText->fontSize = 48;
    bodyText->color = ink;

    // ENDcheker decides which one shows.
    o->SetActive(false);
    return o;
}

void backToMenuButton(eng::World& world, eng::GameObject* canvas) {
    eng::GameObject* o = world.create("loadsc", canvas);
    auto* rect = o->AddComponent<eng::RectTransform>();
    rect->anchoredPosition = {0, -380};
    rect->sizeDelta = {560, 120};
    o->AddComponent<eng::Image>()->color = kButton;
    auto* action = o->AddComponent<loadScene>();
    o->AddComponent<eng::Button>()->onClick.add(action, &loadScene::loadsc);

    eng::GameObject* text = world.create("label", o);
    text->AddComponent<eng::RectTransform>()->fill();
    auto* t = text->AddComponent<eng::Text>();
    t->text = "Main menu";
    t->fontSize = 52;
    t->color = kInkLight;
}

} // namespace

void buildEnding(eng::World& world) {
    eng::GameObject* cameraObject = world.create("EndingCamera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<eng::Camera>()->clearColor = eng::Color::black();

    eng::GameObject* canvas = world.create("EndingCanvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::RectTransform>()->fill();
    auto* checker = canvas->AddComponent<ENDcheker>();

    checker->happyEnd = tableau(world, "happyEnd", canvas, kDawn, kInkDark, kHappyTitle, kHappyStory);
    checker->BADEnd = tableau(world, "BADEnd", canvas, kDark, kInkLight, kBadTitle, kBadStory);
    backToMenuButton(world, canvas);
}

} // namespace scenes
