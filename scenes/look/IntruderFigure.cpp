/*
 * Assembles a figure from boxes and spheres: a root holding "body", which carries the coat, the
 * head and two mirrored hands. The root has no mesh and no offset set here, so the caller can
 * place it while animations move the groups below. Positions are local to the parent, which
 * matters most for the pupils and teeth, whose parents are themselves scaled.
 */
#include "scenes/look/IntruderFigure.h"

#include <string>

#include "engine/core/World.h"
#include "scenes/kit/Meshes.h"
#include "scenes/look/Palette.h"

namespace scenes::look {
namespace {

using eng::Color;
using eng::Primitive;
using eng::Vec3;

constexpr Color kSkin{0.66f, 0.7f, 0.58f, 1};   // ashen, a little green: he has been outside all night
constexpr Color kSkinShade{0.45f, 0.5f, 0.4f, 1};
constexpr Color kCoat{0.38f, 0.09f, 0.05f, 1};
constexpr Color kEyeWhite{0.95f, 0.95f, 0.85f, 1};
constexpr Color kEyeGlow{0.5f, 0.5f, 0.35f, 1};  // the whites catch what light there is outside
constexpr Color kMouth{0.18f, 0.02f, 0.02f, 1};
constexpr Color kTooth{0.85f, 0.82f, 0.65f, 1};

constexpr float kHeadSize = 0.3f;
constexpr int kFingers = 4;

// `side` is -1 for the left hand and 1 for the right; it mirrors the place, the tilt and the
// thumb. The fingers are laid out alike on both.
void hand(eng::World& w, eng::GameObject* body, const char* name, float side) {
    eng::GameObject* h = w.create(name, body);
    h->transform.localPosition = {side * 0.3f, 0.12f, 0.12f};
    h->transform.setLocalEulerAngles({0.0f, 0.0f, side * -18.0f});
    kit::box(w, h, "palm", {0.0f, 0.0f, 0.0f}, {0.13f, 0.15f, 0.03f}, kSkinShade);
    for (int i = 0; i < kFingers; ++i) {
        // Centres the four fingers on the palm: x runs -0.0495, -0.0165, 0.0165, 0.0495, and the
        // turn from 10.5 to -10.5 degrees fans them out. Odd ones sit 0.01 higher.
        const float x = (static_cast<float>(i) - 1.5f) * 0.033f;
        kit::box(w, h, "finger" + std::to_string(i), {x, 0.14f + 0.01f * static_cast<float>(i % 2), 0.0f},
                 {0.022f, 0.14f, 0.022f}, kSkin, {0.0f, 0.0f, (static_cast<float>(i) - 1.5f) * -7.0f});
    }
    // The minus puts the thumb on the inner side, towards the body's middle.
    kit::box(w, h, "thumb", {side * -0.085f, -0.02f, 0.0f}, {0.02f, 0.09f, 0.02f}, kSkin, {0.0f, 0.0f, side * 50.0f});
}

} // namespace

eng::GameObject* buildIntruderFigure(eng::World& world, eng::GameObject* parent, const std::string& name) {
    eng::GameObject* root = world.create(name, parent);
    eng::GameObject* body = world.create("body", root);
    kit::box(world, body, "shoulders", {0.0f, -0.18f, -0.05f}, {0.62f, 0.26f, 0.28f}, kCoat);
    kit::mesh(world, body, "hood", Primitive::Sphere, {0.0f, 0.14f, -0.08f}, {0.42f, 0.44f, 0.36f}, kit::matte(kCoat));

    eng::GameObject* head = world.create("head", body);
    head->transform.localPosition = {0.0f, 0.16f, 0.03f};
    kit::mesh(world, head, "skull", Primitive::Sphere, {}, {kHeadSize, kHeadSize * 1.15f, kHeadSize * 0.95f}, kit::matte(kSkin));
    for (float side : {-1.0f, 1.0f}) {
        // DoorwayLight picks out eyes by exactly these two names, so a renamed eye would be
        // treated as body there.
        eng::GameObject* eye = kit::mesh(world, head, side < 0 ? "eyeLeft" : "eyeRight", Primitive::Sphere,
                                         {side * 0.065f, 0.04f, 0.13f}, {0.075f, 0.085f, 0.04f},
                                         kit::glowing(kEyeWhite, kEyeGlow));
        // Measured in the eye's scale: 0.4 of its 0.04 depth sets the pupil 0.016 forward.
        kit::mesh(world, eye, "pupil", Primitive::Sphere, {0.0f, 0.0f, 0.4f}, {0.3f, 0.3f, 0.3f},
                  kit::matte(palette::kInk));
    }
    eng::GameObject* mouth = kit::box(world, head, "mouth", {0.0f, -0.085f, 0.135f}, {0.16f, 0.04f, 0.02f}, kMouth);
    // Also in the parent's scale: steps of 0.18 across a mouth 0.16 wide put the teeth about 0.029
    // apart, centred on the third.
    for (int i = 0; i < 5; ++i)
        kit::box(world, mouth, "tooth" + std::to_string(i), {(static_cast<float>(i) - 2.0f) * 0.18f, 0.15f, 0.6f},
                 {0.12f, 0.45f, 0.5f}, kTooth);

    hand(world, body, "handLeft", -1.0f);
    hand(world, body, "handRight", 1.0f);
    return root;
}

} // namespace scenes::look
