/*
 * Builds both endings side by side and leaves the choice to ENDcheker. Each ending is a tableau, a
 * canvas layer with title and story, and a 3D set hung under that layer with its own camera and
 * lights. Both layers are created hidden and handed to the checker, so showing one brings its
 * whole set along. A plain black camera and the menu button belong to neither ending and serve
 * both.
 */
#include "scenes/ending/EndingScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ambient/ENDcheker.h"
#include "game/menu/loadScene.h"
#include "scenes/look/Atmosphere.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/Panels.h"
#include "scenes/look/ButtonStyles.h"
#include "scenes/look/Palette.h"
#include "scenes/look/VorlanFigure.h"
#include "scenes/look/SkinLooks.h"

namespace scenes {
namespace {

namespace pal = look::palette;
using eng::Primitive;
using eng::Vec2;
using eng::Vec3;

// --- scene values
constexpr eng::Color kDawnSky{0.78f, 0.55f, 0.42f, 1};
constexpr eng::Color kDarkRoom{0.01f, 0.0f, 0.0f, 1};
constexpr eng::Color kBand{0.0f, 0.0f, 0.0f, 0.62f};
constexpr eng::Color kHappyTitleColour{1.0f, 0.9f, 0.7f, 1};
constexpr eng::Color kBadTitleColour{0.85f, 0.1f, 0.07f, 1};
constexpr int kTableauDepth = 5;
// Each tableau's set stands apart so neither shows in the other's camera.
constexpr Vec3 kHappySet{0.0f, 0.0f, 0.0f};
// The morning set reaches z = 47.5 (the sun disc, centre 45 and radius 2.5) and the dark room's
// floor begins at 197, which leaves about 150 m between them. The happy camera looks towards +Z,
// so this gap matters if either set grows.
constexpr Vec3 kBadSet{0.0f, 0.0f, 200.0f};

// Text keys, not text: tableau passes them through kit::tr.
constexpr const char* kHappyTitle = "ending.happyTitle";
constexpr const char* kHappyStory = "ending.happyStory";
constexpr const char* kBadTitle = "ending.badTitle";
constexpr const char* kBadStory = "ending.badStory";

// The position and angles are local to the set, so moving a set carries its camera with it.
eng::Camera* setCamera(eng::World& world, eng::GameObject* set, Vec3 at, Vec3 euler, eng::Color sky) {
    eng::GameObject* o = world.create("camera", set);
    o->transform.localPosition = at;
    o->transform.localRotation = eng::Quat::euler(euler);
    auto* c = o->AddComponent<eng::Camera>();
    c->clearColor = sky;
    c->depth = kTableauDepth;
    c->fieldOfView = 55.0f;
    return c;
}

// kit::light takes neither a type nor a direction, so both are set on the light it returns. A
// directional light is steered by euler alone, and a point light by its position and range.
eng::Light* lamp(eng::World& world, eng::GameObject* set, const char* name, eng::LightType type, Vec3 at, Vec3 euler,
                 eng::Color color, float intensity, float range) {
    eng::Light* l = kit::light(world, set, name, at, color, intensity, range);
    l->type = type;
    l->transform().localRotation = eng::Quat::euler(euler);
    return l;
}

// The office block in the first light, and the guard walking away from it down the road.
void buildMorningSet(eng::World& world, eng::GameObject* tableau) {
    eng::GameObject* set = world.create("set", tableau);
    set->transform.localPosition = kHappySet;
    setCamera(world, set, {0.0f, 2.2f, -9.0f}, {2.0f, 12.0f, 0.0f}, kDawnSky);
    lamp(world, set, "sun", eng::LightType::Directional, {}, {38.0f, -35.0f, 0.0f}, {1.0f, 0.8f, 0.6f, 1}, 1.3f, 10.0f);
    kit::mesh(world, set, "ground", Primitive::Box, {0, -0.05f, 10}, {80, 0.1f, 60}, kit::matte({0.28f, 0.26f, 0.22f, 1}));
    // The road's top lies at 0.01 and the ground's at 0, so the two surfaces do not flicker
    // through each other.
    kit::mesh(world, set, "road", Primitive::Box, {1.5f, 0.0f, 5}, {4.0f, 0.02f, 40}, kit::matte({0.14f, 0.14f, 0.15f, 1}));
    kit::mesh(world, set, "block", Primitive::Box, {-7.0f, 6.0f, 14.0f}, {10.0f, 12.0f, 8.0f}, kit::matte({0.42f, 0.38f, 0.36f, 1}));
    // Twenty panes on the block's near face, which is at z = 14 - 4 = 10. Each is centred at 9.95
    // and 0.05 thick, so its back is at 9.975, just clear of the wall. The columns run from x =
    // -10.5 to -3.6, inside the block's -12 to -2.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col)
            kit::mesh(world, set, "window", Primitive::Box,
                       {-10.5f + 2.3f * static_cast<float>(col), 1.8f + 2.2f * static_cast<float>(row), 9.95f}, {1.2f, 1.1f, 0.05f},
                       kit::glowing({0.2f, 0.2f, 0.24f, 1}, {0.25f, 0.2f, 0.14f, 1}));
    // The visible sun, resting on ground level just past the far edge of the ground at z = 40. The
    // directional lamp above has its own angle, so moving the disc does not turn the light.
    kit::mesh(world, set, "sunDisc", Primitive::Sphere, {18.0f, 2.5f, 45.0f}, {5, 5, 5},
              kit::glowing({1, 0.85f, 0.6f, 1}, {1.0f, 0.75f, 0.45f, 1}));
    // The guard, small on the road: a coat, a head, a bag.
    eng::GameObject* guard = world.create("guard", set);
    // His origin is at his feet, and the parts below carry their own heights: the head tops out at
    // 1.62 + 0.13 = 1.75 m.
    guard->transform.localPosition = {1.2f, 0.0f, 2.0f};
    guard->transform.localRotation = eng::Quat::euler(0.0f, 10.0f, 0.0f);
    kit::mesh(world, guard, "coat", Primitive::Capsule, {0, 0.9f, 0}, {0.45f, 0.55f, 0.3f}, kit::matte({0.2f, 0.22f, 0.28f, 1}));
    kit::mesh(world, guard, "head", Primitive::Sphere, {0, 1.62f, 0}, {0.24f, 0.26f, 0.24f}, kit::matte({0.5f, 0.38f, 0.3f, 1}));
    kit::mesh(world, guard, "bag", Primitive::Box, {0.3f, 0.8f, 0}, {0.12f, 0.3f, 0.35f}, kit::matte({0.3f, 0.2f, 0.12f, 1}));
}

// The guard's empty chair at the desk, the monitor still on, and behind it, waiting, him.
void buildEmptyChairSet(eng::World& world, eng::GameObject* tableau) {
    eng::GameObject* set = world.create("set", tableau);
    set->transform.localPosition = kBadSet;
    setCamera(world, set, {0.0f, 1.5f, -3.2f}, {4.0f, 0.0f, 0.0f}, kDarkRoom);
    lamp(world, set, "emergency", eng::LightType::Point, {1.6f, 2.6f, 0.5f}, {}, pal::kEmergency, 1.3f, 6.0f);
    // Placed 0.2 m in front of the screen, on the camera's side, so that its cold light seems to
    // come from the picture.
    lamp(world, set, "screenLight", eng::LightType::Point, {0.0f, 1.1f, -0.7f}, {}, {0.5f, 0.7f, 0.8f, 1}, 0.7f, 2.5f);
    kit::mesh(world, set, "floor", Primitive::Box, {0, -0.05f, 1}, {8, 0.1f, 8}, kit::matte(pal::kFloor));
    kit::mesh(world, set, "backWall", Primitive::Box, {0, 1.5f, 3.0f}, {8, 3, 0.1f}, kit::matte(pal::kConcrete));
    kit::mesh(world, set, "desk", Primitive::Box, {0, 0.75f, -0.6f}, {1.8f, 0.08f, 0.8f}, kit::matte({0.3f, 0.2f, 0.13f, 1}));
    kit::mesh(world, set, "monitor", Primitive::Box, {0, 1.05f, -0.45f}, {0.6f, 0.42f, 0.08f}, kit::matte({0.08f, 0.08f, 0.08f, 1}));
    // The screen fills z from -0.51 to -0.49, flush against the monitor's near face, so the glow
    // is turned to the camera.
    kit::mesh(world, set, "screen", Primitive::Box, {0, 1.05f, -0.5f}, {0.52f, 0.34f, 0.02f},
              kit::glowing({0.1f, 0.15f, 0.15f, 1}, {0.15f, 0.28f, 0.3f, 1}));
    // The parts hang under one object, so the 28 degree turn swings the seat, back and stem
    // together.
    eng::GameObject* chair = world.create("chair", set);
    chair->transform.localPosition = {0.15f, 0.0f, 0.45f};
    chair->transform.localRotation = eng::Quat::euler(0.0f, 28.0f, 0.0f);
    kit::mesh(world, chair, "seat", Primitive::Box, {0, 0.5f, 0}, {0.5f, 0.08f, 0.5f}, kit::matte({0.1f, 0.1f, 0.12f, 1}));
    kit::mesh(world, chair, "back", Primitive::Box, {0, 0.95f, 0.24f}, {0.5f, 0.8f, 0.06f}, kit::matte({0.1f, 0.1f, 0.12f, 1}));
    kit::mesh(world, chair, "stem", Primitive::Cylinder, {0, 0.25f, 0}, {0.06f, 0.25f, 0.06f}, kit::matte({0.2f, 0.2f, 0.2f, 1}));
    eng::GameObject* vorlan = look::buildVorlanFigure(world, set, "vorlan", {2.45f, true, 18.0f});
    look::wearVorlanSkins(vorlan);
    // Between the chair at z = 0.45 and the back wall at 3. His front is his local +Z, so a turn
    // of 170 degrees has him face the camera, 10 degrees short of straight on.
    vorlan->transform.localPosition = {-0.7f, 0.0f, 1.9f};
    vorlan->transform.localRotation = eng::Quat::euler(0.0f, 170.0f, 0.0f);
}

// A full-screen tableau: the 3D set behind, a title above and a short text on a dark band.
eng::GameObject* tableau(eng::World& world, eng::GameObject* parent, const char* name, eng::Color ink,
                         const char* titleKey, const char* storyKey) {
    // The layer is clear so that the set's camera picture shows through between the two bands.
    eng::GameObject* o = kit::layer(world, parent, name, eng::Color::clear(), false);
    kit::fitReference(o);  // the title and the story show whole on a narrower screen

    kit::spanWidth(kit::panel(world, o, "titleBand", {{0.5f, 1.0f}, {0, -130}, {1920, 200}}, kBand));
    // The shadow is the same text 5 units right and down, made first so that the title is drawn
    // over it. Key, box and size must match the title's, or the two drift apart.
    kit::text(world, o, "titleShadow", kit::tr(titleKey), {{0.5f, 1.0f}, {5, -135}, {1600, 160}}, 110, {0, 0, 0, 0.9f})->bold = true;
    kit::text(world, o, "title", kit::tr(titleKey), {{0.5f, 1.0f}, {0, -130}, {1600, 160}}, 110, ink)->bold = true;
    kit::spanWidth(kit::panel(world, o, "storyBand", {{0.5f, 0.0f}, {0, 260}, {1920, 240}}, kBand));
    kit::text(world, o, "story", kit::tr(storyKey), {{0.5f, 0.0f}, {0, 260}, {1500, 230}}, 44, pal::kText);

    // ENDcheker decides which one shows.
    o->SetActive(false);
    return o;
}

// It hangs on the canvas, not on a tableau, so it works whichever ending shows, and it is made
// after both so that it lies on top. The click's target sits on the button's own object.
void backToMenuButton(eng::World& world, eng::GameObject* canvas) {
    kit::ButtonParts b = kit::button(world, canvas, "loadsc", kit::tr("ending.menu"), {{0, -470}, {560, 120}}, look::edgedButton());
    auto* action = b->gameObject()->AddComponent<loadScene>();
    b->onClick.add(action, &loadScene::loadsc);
}

} // namespace

void buildEnding(eng::World& world) {
    look::applyAtmosphere(world, {});
    // The only camera here outside the tableaux: it clears to black even while both are hidden.
    eng::GameObject* cameraObject = world.create("EndingCamera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<eng::Camera>()->clearColor = eng::Color::black();

    eng::GameObject* canvas = kit::canvas(world, "EndingCanvas");
    auto* checker = canvas->AddComponent<ENDcheker>();

    // The layer comes back already switched off and is kept in the checker's field; the set is
    // then built under it. Both fields must be filled, since ENDcheker picks between them.
    checker->happyEnd = tableau(world, canvas, "happyEnd", kHappyTitleColour, kHappyTitle, kHappyStory);
    buildMorningSet(world, checker->happyEnd);
    checker->BADEnd = tableau(world, canvas, "BADEnd", kBadTitleColour, kBadTitle, kBadStory);
    buildEmptyChairSet(world, checker->BADEnd);
    backToMenuButton(world, canvas);
}

} // namespace scenes
