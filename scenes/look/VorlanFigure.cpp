#include "scenes/look/VorlanFigure.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "game/ambient/randomAnimation.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/look/Palette.h"

namespace scenes::look {
namespace {

using eng::Primitive;
using eng::Vec3;
namespace pal = palette;

// Proportions at the reference height; the whole figure is scaled to the asked height.
constexpr float kReferenceHeight = 2.45f;
constexpr float kHipY = 1.12f;
constexpr float kShoulderY = 1.86f;
constexpr float kHeadY = 2.2f;
constexpr float kEyeLightRange = 1.6f;

constexpr const char* kStand = "stand";
constexpr float kStride = 1.4f;  // seconds of one walk cycle

// A curve that swings between two values and back over one cycle.
eng::AnimCurve swing(const char* path, eng::AnimProperty property, float from, float to) {
    return {path, property, {{0.0f, from}, {kStride * 0.5f, to}, {kStride, from}}};
}

std::vector<std::vector<eng::AnimCurve>> walkCurves() {
    using P = eng::AnimProperty;
    constexpr const char* kUpper = "body/upper";
    constexpr const char* kHead = "body/upper/head";
    constexpr const char* kLeft = "body/upper/armLeft";
    constexpr const char* kRight = "body/upper/armRight";
    return {
        // A shamble: arms swinging against each other, the head nodding.
        {swing(kLeft, P::RotationX, -30.0f, 20.0f), swing(kRight, P::RotationX, 20.0f, -30.0f),
         swing(kHead, P::RotationX, 4.0f, 14.0f)},
        // Bent double, arms hanging ahead, the head craned up to look.
        {swing(kUpper, P::RotationX, 36.0f, 42.0f), swing(kLeft, P::RotationX, -38.0f, -30.0f),
         swing(kRight, P::RotationX, -30.0f, -38.0f), swing(kHead, P::RotationX, -28.0f, -22.0f)},
        // Arms spread wide and raised, fingers spread, as if to fill the doorway.
        {swing(kLeft, P::RotationZ, -72.0f, -62.0f), swing(kRight, P::RotationZ, 62.0f, 72.0f),
         swing(kHead, P::RotationX, -2.0f, 4.0f)},
        // A lurch: the head dropped to one shoulder, one arm held out, the body rocking.
        {swing(kHead, P::RotationZ, 26.0f, 32.0f), swing(kRight, P::RotationZ, 30.0f, 42.0f),
         swing(kLeft, P::RotationX, 6.0f, 0.0f), swing("body", P::RotationZ, -5.0f, 5.0f)},
    };
}

void limb(eng::World& world, eng::GameObject* parent, const char* name, Vec3 at, Vec3 size, float rollDegrees) {
    kit::mesh(world, parent, name, Primitive::Capsule, at, size, kit::matte(pal::kVorlanSkin), {0.0f, 0.0f, rollDegrees});
}

} // namespace

eng::GameObject* buildVorlanFigure(eng::World& world, eng::GameObject* parent, const std::string& name,
                                   const VorlanLook& look) {
    eng::GameObject* figure = world.create(name, parent);
    eng::GameObject* body = world.create("body", figure);
    const float s = look.height > 0.5f ? look.height / kReferenceHeight : 1.0f;
    body->transform.localScale = {s, s, s};

    // Legs: long and thin, slightly apart.
    limb(world, body, "legLeft", {-0.1f, 0.56f, 0.0f}, {0.12f, 0.56f, 0.13f}, 2.0f);
    limb(world, body, "legRight", {0.1f, 0.56f, 0.0f}, {0.12f, 0.56f, 0.13f}, -2.0f);
    kit::mesh(world, body, "hips", Primitive::Box, {0.0f, kHipY, 0.0f}, {0.32f, 0.14f, 0.17f}, kit::matte(pal::kVorlanShadow));

    // The upper body pivots at the hips, so a hunch leans torso, arms and head together.
    eng::GameObject* upper = world.create("upper", body);
    upper->transform.localPosition = {0.0f, kHipY, 0.0f};
    upper->transform.localRotation = eng::Quat::euler(look.hunch, 0.0f, 0.0f);
    const float u = -kHipY;  // parts below are placed in figure heights
    kit::mesh(world, upper, "torso", Primitive::Capsule, {0.0f, 1.5f + u, 0.0f}, {0.34f, 0.4f, 0.2f}, kit::matte(pal::kVorlanSkin));
    kit::mesh(world, upper, "ribs", Primitive::Box, {0.0f, 1.6f + u, 0.06f}, {0.26f, 0.3f, 0.1f}, kit::matte(pal::kVorlanShadow));
    kit::mesh(world, upper, "shoulders", Primitive::Capsule, {0.0f, kShoulderY + u, 0.0f}, {0.12f, 0.27f, 0.12f},
              kit::matte(pal::kVorlanSkin), {0.0f, 0.0f, 90.0f});
    // Arms that hang past the knees end in long fingers.
    for (int side = -1; side <= 1; side += 2) {
        const float x = 0.29f * static_cast<float>(side);
        const char* armName = side < 0 ? "armLeft" : "armRight";
        eng::GameObject* arm = world.create(armName, upper);
        arm->transform.localPosition = {x, kShoulderY + u, 0.0f};
        arm->transform.localRotation = eng::Quat::euler(-6.0f, 0.0f, 3.0f * static_cast<float>(side));
        limb(world, arm, "upperArm", {0.0f, -0.3f, 0.0f}, {0.085f, 0.32f, 0.085f}, 0.0f);
        limb(world, arm, "forearm", {0.0f, -0.88f, 0.03f}, {0.07f, 0.3f, 0.07f}, 0.0f);
        for (int f = 0; f < 3; ++f) {
            const float fx = 0.025f * static_cast<float>(f - 1);
            limb(world, arm, f == 0 ? "finger0" : (f == 1 ? "finger1" : "finger2"), {fx, -1.28f, 0.04f},
                 {0.022f, 0.13f, 0.022f}, 6.0f * static_cast<float>(f - 1));
        }
    }
    kit::mesh(world, upper, "neck", Primitive::Cylinder, {0.0f, 1.99f + u, 0.02f}, {0.08f, 0.07f, 0.08f},
              kit::matte(pal::kVorlanShadow));

    // A long, narrow head, tipped forward; the eyes sit deep under the brow.
    eng::GameObject* head = world.create("head", upper);
    head->transform.localPosition = {0.0f, kHeadY + u, 0.04f};
    head->transform.localRotation = eng::Quat::euler(8.0f, 0.0f, 0.0f);
    kit::mesh(world, head, "skull", Primitive::Sphere, {0.0f, 0.0f, 0.0f}, {0.22f, 0.33f, 0.25f}, kit::matte(pal::kVorlanSkin));
    kit::mesh(world, head, "brow", Primitive::Sphere, {0.0f, 0.05f, 0.095f}, {0.21f, 0.05f, 0.08f}, kit::matte(pal::kVorlanShadow));
    kit::mesh(world, head, "jaw", Primitive::Sphere, {0.0f, -0.1f, 0.04f}, {0.15f, 0.14f, 0.17f}, kit::matte(pal::kVorlanShadow));
    // A slack black mouth, wider than a man's.
    kit::mesh(world, head, "mouth", Primitive::Sphere, {0.0f, -0.11f, 0.115f}, {0.1f, 0.055f, 0.03f}, kit::matte({0.0f, 0.0f, 0.0f, 1}));
    for (int side = -1; side <= 1; side += 2) {
        kit::mesh(world, head, side < 0 ? "eyeLeft" : "eyeRight", Primitive::Sphere,
             {0.05f * static_cast<float>(side), 0.01f, 0.112f}, {0.05f, 0.032f, 0.03f}, kit::glowing(pal::kEye, pal::kEyeGlow),
             {0.0f, 0.0f, -12.0f * static_cast<float>(side)});
    }
    if (look.eyeLight) {
        kit::light(world, head, "eyeGlow", {0.0f, 0.0f, 0.3f}, pal::kEyeGlow, 0.8f, kEyeLightRange);
    }
    return figure;
}

eng::Animator* addVorlanWalks(eng::GameObject* figure) {
    auto* anim = figure->AddComponent<eng::Animator>();
    anim->addState(kStand);
    anim->defaultState = kStand;
    std::vector<std::vector<eng::AnimCurve>> walks = walkCurves();
    for (int w = 0; w < randomAnimation::kWalkCount; ++w) {
        const std::string name(randomAnimation::kWalks[w]);
        anim->addParameter(name);
        anim->addState(name, kit::clip(name, kStride, std::move(walks[static_cast<std::size_t>(w)]), true));
        anim->transitions.push_back({kStand, name, {{name, eng::AnimatorCondition::Mode::If, 0.0f}}});
    }
    return anim;
}

} // namespace scenes::look
