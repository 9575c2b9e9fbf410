#include "scenes/menu/MenuScene.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/TextureFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ReferenceLayout.h"
#include "engine/ui/Text.h"
#include "game/menu/LoadManager.h"
#include "scenes/look/Atmosphere.h"
#include "scenes/look/ButtonStateLook.h"
#include "scenes/look/Materials.h"
#include "scenes/look/Palette.h"
#include "scenes/look/UiParts.h"
#include "scenes/look/VorlanFigure.h"
#include "scenes/menu/SecurityTablet.h"

namespace scenes {
namespace {

namespace pal = look::palette;
using eng::Primitive;
using eng::Vec2;
using eng::Vec3;

// --- scene values
constexpr int kCustomNights = 6;
constexpr eng::Color kBackdrop = pal::kNight;
constexpr const char* kMenuHum = "ambience_hall";
constexpr const char* kClickSound = "monitor_switch";
// Over the corridor: dark enough for the text, thin enough to see him standing there.
constexpr eng::Color kVeil{0.0f, 0.0f, 0.0f, 0.35f};
constexpr eng::Color kTitle{0.82f, 0.1f, 0.07f, 1};
// Touch targets stay well above 7% of the screen height (76 of 1080 units).
constexpr Vec2 kMainButtonSize{520, 120};
constexpr Vec2 kNightButtonSize{160, 120};
constexpr float kNightButtonPitch = 190;
// The columns leave the middle of the lower half to the security tablet on the desk.
constexpr float kLeftColumn = -560;
constexpr float kRightColumn = 600;
constexpr float kCorridorLength = 22.0f;
constexpr float kVorlanDistance = 7.6f;  // just short of the flickering lamp, against its light
constexpr float kFlickerLap = 7.0f;

constexpr const char* kMasthead = "THE RING ROAD COURIER";
constexpr const char* kDateLine = "Tuesday, 14 November  -  Evening edition  -  Classifieds, page 6";
constexpr const char* kHeadline = "NIGHT GUARD WANTED";
constexpr const char* kStory =
    "The office block at the end of the ring road is hiring a night guard again. "
    "Twelve to six, every night this week, good pay. The last guard left after his third shift "
    "and would not say why. Power is rationed after midnight: watch the cameras, "
    "keep the doors shut when you hear steps, and whatever walks the corridors, "
    "do not let it reach your desk.";
constexpr const char* kPhotoCaption = "The block on the ring road, after dark.";
constexpr const char* kLoadingTip = "When he waits at your doors, get a pie and a tea to the defenders before he loses patience.";

// --- shapes used more than once
eng::RectTransform* placeRect(eng::GameObject* o, Vec2 position, Vec2 size) {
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
                 Vec2 position, Vec2 size, int fontSize, eng::Color color = pal::kText) {
    eng::GameObject* o = world.create(name, parent);
    placeRect(o, position, size);
    auto* t = o->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    return t;
}

// An image that takes the taps, the button on it, and its caption as a child. A red edge
// at the left marks it as something to press; a locked button greys out all over.
eng::Button* button(eng::World& world, const std::string& name, eng::GameObject* parent, const std::string& caption,
                    Vec2 position, Vec2 size, int fontSize = 52) {
    eng::GameObject* o = world.create(name, parent);
    placeRect(o, position, size);
    o->AddComponent<eng::Image>()->color = pal::kButton;
    auto* b = o->AddComponent<eng::Button>();
    b->colors.highlighted = {1.0f, 0.9f, 0.9f, 1};
    b->colors.pressed = {1.0f, 0.55f, 0.5f, 1};
    b->colors.disabled = {0.5f, 0.5f, 0.5f, 0.55f};
    look::image(world, "edge", o, {0, 0.5f}, {5, 0}, {10, size.y}, pal::kButtonEdge);
    eng::GameObject* text = world.create("label", o);
    text->AddComponent<eng::RectTransform>()->fill();
    auto* t = text->AddComponent<eng::Text>();
    t->text = caption;
    t->fontSize = fontSize;
    t->color = pal::kText;

    auto* state = o->AddComponent<look::ButtonStateLook>();
    state->button = b;
    state->caption = t;
    state->enabledColor = pal::kText;
    return b;
}

// A lamp that stutters now and then: its light and its glowing panel go out together.
void flicker(eng::GameObject* lamp) {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = "Flicker";
    clip->length = kFlickerLap;
    clip->loop = true;
    std::vector<eng::Keyframe> keys{{0.0f, 1.0f}, {4.2f, 1.0f}, {4.21f, 0.0f}, {4.3f, 0.0f}, {4.31f, 1.0f},
                                    {4.42f, 1.0f}, {4.43f, 0.0f}, {4.9f, 0.0f}, {4.91f, 1.0f}, {kFlickerLap, 1.0f}};
    clip->curves.push_back({"light", eng::AnimProperty::Active, keys});
    clip->curves.push_back({"panel", eng::AnimProperty::Active, keys});
    auto* anim = lamp->AddComponent<eng::Animator>();
    anim->addState("Flicker", clip);
    anim->defaultState = "Flicker";
}

eng::GameObject* ceilingLamp(eng::World& world, const std::string& name, eng::GameObject* parent, float z, float intensity) {
    eng::GameObject* lamp = world.create(name, parent);
    lamp->transform.localPosition = {0.0f, 2.75f, z};
    look::part(world, "panel", lamp, Primitive::Box, {0, 0, 0}, {0.5f, 0.04f, 1.0f}, look::glowing(pal::kLampCold, {0.6f, 0.65f, 0.7f, 1}));
    eng::GameObject* bulb = world.create("light", lamp);
    bulb->transform.localPosition = {0.0f, -0.2f, 0.0f};
    auto* l = bulb->AddComponent<eng::Light>();
    l->color = pal::kLampCold;
    l->intensity = intensity;
    l->range = 5.0f;
    return lamp;
}

// --- areas
// Behind the menu: the office corridor at night, and at its far end, between two lamps,
// somebody standing still.
void buildCorridor(eng::World& world, eng::Camera* camera) {
    camera->transform().localPosition = {0.25f, 1.55f, 0.0f};
    camera->transform().localRotation = eng::Quat::euler(-3.0f, -2.0f, 0.0f);
    camera->fieldOfView = 58.0f;

    eng::GameObject* corridor = world.create("corridor");
    const float mid = kCorridorLength * 0.5f;
    look::part(world, "floor", corridor, Primitive::Box, {0, -0.05f, mid}, {3.0f, 0.1f, kCorridorLength}, look::matte(pal::kFloor));
    look::part(world, "ceiling", corridor, Primitive::Box, {0, 2.85f, mid}, {3.0f, 0.1f, kCorridorLength}, look::matte(pal::kConcrete));
    look::part(world, "wallLeft", corridor, Primitive::Box, {-1.5f, 1.4f, mid}, {0.1f, 2.9f, kCorridorLength}, look::matte(pal::kConcrete));
    look::part(world, "wallRight", corridor, Primitive::Box, {1.5f, 1.4f, mid}, {0.1f, 2.9f, kCorridorLength}, look::matte(pal::kConcrete));
    look::part(world, "endWall", corridor, Primitive::Box, {0, 1.4f, kCorridorLength}, {3.0f, 2.9f, 0.1f}, look::matte(pal::kConcrete));
    // Office doors down both sides, and a skirting stripe to give the walls depth.
    for (int i = 0; i < 4; ++i) {
        const float z = 3.5f + 4.5f * static_cast<float>(i);
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        look::part(world, "door" + std::to_string(i), corridor, Primitive::Box, {side * 1.44f, 1.05f, z}, {0.04f, 2.1f, 0.95f},
                   look::matte({0.16f, 0.12f, 0.09f, 1}));
    }
    look::part(world, "skirtingLeft", corridor, Primitive::Box, {-1.44f, 0.08f, mid}, {0.03f, 0.16f, kCorridorLength},
               look::matte({0.08f, 0.08f, 0.08f, 1}));
    look::part(world, "skirtingRight", corridor, Primitive::Box, {1.44f, 0.08f, mid}, {0.03f, 0.16f, kCorridorLength},
               look::matte({0.08f, 0.08f, 0.08f, 1}));

    ceilingLamp(world, "lampNear", corridor, 2.5f, 1.2f);
    flicker(ceilingLamp(world, "lampMiddle", corridor, 9.0f, 1.6f));
    ceilingLamp(world, "lampFar", corridor, 16.0f, 1.0f);

    look::VorlanLook vorlan;
    vorlan.eyeLight = true;
    eng::GameObject* figure = look::buildVorlanFigure(world, corridor, "menuVorlan", vorlan);
    figure->transform.localPosition = {0.35f, 0.0f, kVorlanDistance};
    figure->transform.localRotation = eng::Quat::euler(0.0f, 188.0f, 0.0f);
}

void buildTitle(eng::World& world, eng::GameObject* gmenu) {
    // A dark copy under the title keeps it legible over the lit corridor.
    label(world, "titleShadow", gmenu, "NIGHT OFFICE", {6, 414}, {1400, 170}, 130, {0, 0, 0, 0.85f})->bold = true;
    label(world, "title", gmenu, "NIGHT OFFICE", {0, 420}, {1400, 170}, 130, kTitle)->bold = true;
    label(world, "tagline", gmenu, "Twelve to six. Watch the cameras. Mind the power.", {0, 325}, {1400, 60}, 36,
          pal::kTextDim);
}

// A column laid out for 16:9 that keeps to its side of the screen at any shape.
eng::GameObject* sideColumn(eng::World& world, const char* name, eng::GameObject* parent, float side) {
    eng::GameObject* o = world.create(name, parent);
    o->AddComponent<eng::RectTransform>()->frameAt(side);
    return o;
}

void buildMainColumn(eng::World& world, eng::GameObject* frame, LoadManager* menu) {
    look::image(world, "mainPanel", frame, {0.5f, 0.5f}, {kLeftColumn, -45}, {600, 690}, pal::kPanel);
    label(world, "nightCaption", frame, "Night", {kLeftColumn - 90, 250}, {260, 100}, 60, pal::kTextDim);
    menu->txt_lvl = label(world, "txt_lvl", frame, "", {kLeftColumn + 110, 250}, {140, 100}, 80);
    menu->txt_lvl->bold = true;

    button(world, "newGame", frame, "New game", {kLeftColumn, 110}, kMainButtonSize)
        ->onClick.add(menu, &LoadManager::newGame);
    button(world, "resumeGame", frame, "Resume", {kLeftColumn, -40}, kMainButtonSize)
        ->onClick.add(menu, &LoadManager::resumeGame);
    button(world, "exit", frame, "Exit", {kLeftColumn, -340}, kMainButtonSize)->onClick.add(menu, &LoadManager::exit);
}

void buildCustomNights(eng::World& world, eng::GameObject* frame, LoadManager* menu) {
    look::image(world, "customPanel", frame, {0.5f, 0.5f}, {kRightColumn, -25}, {640, 650}, pal::kPanel);
    label(world, "customNightCaption", frame, "Custom night", {kRightColumn, 250}, {600, 100}, 60, pal::kTextDim);
    for (int night = 1; night <= kCustomNights; ++night) {
        int column = (night - 1) % 3;
        int row = (night - 1) / 3;
        Vec2 at{kRightColumn + (column - 1) * kNightButtonPitch, 110 - row * 150.0f};
        eng::Button* b = button(world, "customNightStart" + std::to_string(night), frame, std::to_string(night), at,
                                kNightButtonSize, 60);
        b->onClick.add(menu, &LoadManager::customNightStart, night);
        // The number sits high so the lock mark fits under it.
        b->gameObject()->findChild("label")->GetComponent<eng::RectTransform>()->anchoredPosition = {0, 16};
        // Nights not reached yet say so, not only by a greyer colour.
        eng::Text* lock = look::text(world, "locked", b->gameObject(), "locked", {0.5f, 0.0f}, {0, 20}, {150, 36},
                                     look::kMinFontSize, pal::kBlood);
        b->gameObject()->GetComponent<look::ButtonStateLook>()->lockMark = lock->gameObject();
        lock->gameObject()->SetActive(false);
        menu->customButton.push_back(b);
    }

    eng::Text* extra = label(world, "beskText", frame, "The extra night is open. Nothing keeps you out now.",
                             {kRightColumn, -210}, {620, 150}, 38, {0.95f, 0.55f, 0.45f, 1});
    extra->gameObject()->SetActive(false);
    menu->beskText = extra->gameObject();
}

void buildExtras(eng::World& world, eng::GameObject* gmenu) {
    eng::GameObject* extras = world.create("extras", gmenu);
    extras->AddComponent<eng::RectTransform>()->fill();
    buildSecurityTablet(world, extras);
}

// A page of the evening paper: masthead, headline, a dark photograph of the block with
// one lit window, and the advert's text in a column beside it.
eng::GameObject* buildNewspaper(eng::World& world, eng::GameObject* canvas) {
    eng::GameObject* gzaeta = screenLayer(world, "gzaeta", canvas, eng::Color::white());
    gzaeta->AddComponent<eng::ReferenceLayout>();  // the page shows whole on a narrower screen
    gzaeta->GetComponent<eng::Image>()->texture =
        eng::TextureFactory::noise(128, 72, pal::kPaperShade, pal::kPaper, 1401u);
    label(world, "masthead", gzaeta, kMasthead, {0, 450}, {1700, 110}, 84, pal::kInk)->bold = true;
    look::image(world, "ruleTop", gzaeta, {0.5f, 0.5f}, {0, 390}, {1700, 6}, pal::kInk);
    label(world, "dateLine", gzaeta, kDateLine, {0, 360}, {1700, 50}, 32, {0.3f, 0.28f, 0.25f, 1});
    look::image(world, "ruleBottom", gzaeta, {0.5f, 0.5f}, {0, 330}, {1700, 3}, pal::kInk);
    label(world, "headline", gzaeta, kHeadline, {0, 240}, {1700, 150}, 120, pal::kInk)->bold = true;

    // The photograph: the block at night, grainy, one window lit on the ground floor.
    eng::GameObject* photo = look::image(world, "photo", gzaeta, {0.5f, 0.5f}, {-470, -150}, {700, 520}, eng::Color::white());
    photo->GetComponent<eng::Image>()->texture = eng::TextureFactory::noise(70, 52, {0.08f, 0.08f, 0.08f, 1}, {0.22f, 0.22f, 0.21f, 1}, 77u);
    look::image(world, "building", photo, {0.5f, 0.0f}, {0, 200}, {520, 380}, {0.04f, 0.04f, 0.04f, 1});
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            const bool lit = row == 0 && col == 3;
            look::image(world, "window", photo, {0.5f, 0.0f}, {-200.0f + 100.0f * static_cast<float>(col), 70.0f + 80.0f * static_cast<float>(row)},
                        {50, 44}, lit ? eng::Color{0.95f, 0.85f, 0.55f, 1} : eng::Color{0.12f, 0.12f, 0.13f, 1});
        }
    label(world, "photoCaption", gzaeta, kPhotoCaption, {-470, -440}, {700, 50}, 32, {0.25f, 0.23f, 0.2f, 1});
    eng::Text* story = label(world, "story", gzaeta, kStory, {380, -150}, {900, 580}, 44, pal::kInk);
    story->alignment = eng::TextAnchor::UpperLeft;
    gzaeta->SetActive(false);
    return gzaeta;
}

// Black, a pulsing word, a hint for the night, and two eyes in the corner.
eng::GameObject* buildLoadingScreen(eng::World& world, eng::GameObject* canvas) {
    eng::GameObject* loading = screenLayer(world, "loading", canvas, eng::Color::black());
    loading->AddComponent<eng::ReferenceLayout>();
    label(world, "loadingText", loading, "Loading...", {0, 40}, {800, 140}, 80);
    label(world, "loadingTip", loading, kLoadingTip, {0, -120}, {1500, 100}, 40, pal::kTextDim);
    eng::GameObject* eyes = world.create("loadingEyes", loading);
    look::place(eyes, {1.0f, 0.0f}, {-220, 160}, {160, 40});
    look::image(world, "eyeLeft", eyes, {0.5f, 0.5f}, {-34, 0}, {44, 14}, pal::kEyeGlow);
    look::image(world, "eyeRight", eyes, {0.5f, 0.5f}, {34, 0}, {44, 14}, pal::kEyeGlow);

    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = "Pulse";
    clip->length = 1.6f;
    clip->loop = true;
    clip->curves.push_back({"loadingText", eng::AnimProperty::ColorA, {{0.0f, 1.0f}, {0.8f, 0.35f}, {1.6f, 1.0f}}});
    clip->curves.push_back({"loadingEyes", eng::AnimProperty::Active, {{0.0f, 1.0f}, {1.45f, 1.0f}, {1.46f, 0.0f}, {1.6f, 0.0f}}});
    auto* anim = loading->AddComponent<eng::Animator>();
    anim->addState("Pulse", clip);
    anim->defaultState = "Pulse";
    loading->SetActive(false);
    return loading;
}

} // namespace

bool inside(const eng::GameObject* o, const eng::GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// The building hums behind the menu, and every button clicks (the tablet's own controls
// make the tablet's sounds instead).
void addMenuSounds(eng::World& world, eng::GameObject* canvas, const eng::GameObject* tablet) {
    eng::GameObject* sounds = world.create("menuSounds", canvas);
    auto* hum = sounds->AddComponent<eng::AudioSource>();
    hum->clip = eng::SoundBank::shared().get(kMenuHum);
    hum->loop = true;
    hum->playOnAwake = true;
    hum->volume = 0.35f;
    eng::GameObject* clickObject = world.create("click", sounds);
    auto* click = clickObject->AddComponent<eng::AudioSource>();
    click->clip = eng::SoundBank::shared().get(kClickSound);
    eng::Ref<eng::AudioSource> clickRef(click);
    for (eng::Button* b : world.findObjectsOfType<eng::Button>(true))
        if (!inside(b->gameObject(), tablet)) b->onClick.add([clickRef]() {
            if (eng::AudioSource* a = clickRef) a->Play();
        });
}

void buildMenu(eng::World& world) {
    eng::GameObject* cameraObject = world.create("MenuCamera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->clearColor = kBackdrop;
    // The corridor's far end sinks into the dark behind him.
    look::Atmosphere air;
    air.fog = true;
    air.fogColor = kBackdrop;
    air.fogStart = 6.0f;
    air.fogEnd = 22.0f;
    look::applyAtmosphere(world, air);
    buildCorridor(world, camera);

    eng::GameObject* canvas = world.create("MenuCanvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::RectTransform>()->fill();
    // The controller sits outside gmenu: hiding the menu must not stop its loading sequences.
    LoadManager* menu = canvas->AddComponent<LoadManager>();

    eng::GameObject* gmenu = screenLayer(world, "gmenu", canvas, kVeil);
    buildTitle(world, gmenu);
    buildMainColumn(world, sideColumn(world, "mainColumn", gmenu, 0), menu);
    buildCustomNights(world, sideColumn(world, "customColumn", gmenu, 1), menu);
    buildExtras(world, gmenu);
    menu->gmenu = gmenu;

    menu->gzaeta = buildNewspaper(world, canvas);
    menu->loading = buildLoadingScreen(world, canvas);
    addMenuSounds(world, canvas, gmenu->findChild("extras"));
}

} // namespace scenes
