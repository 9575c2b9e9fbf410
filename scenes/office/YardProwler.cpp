/*
 * Builds a masked figure out of simple boxes, spheres and a cylinder, then gives it a looping run
 * and a set of falls. buildProwlerFigure lays out the joints; addProwlerAnimator goes on the
 * object it returned, because its curves find the parts by paths such as body/legLeft, so renaming
 * a part means changing its curves too. The run plays by default, and the value of the caller's
 * death parameter picks the fall. The cream on the face stays hidden until a fall shows it.
 */
#include "scenes/office/YardProwler.h"

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Meshes.h"

namespace scenes::office {
namespace {

using eng::AnimCurve;
using eng::AnimProperty;
using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

constexpr Color kCoat{0.95f, 0.42f, 0.08f, 1};
constexpr Color kStripe{0.85f, 0.95f, 0.55f, 1};  // reflective tape: it catches any light
constexpr Color kTrousers{0.12f, 0.14f, 0.25f, 1};
constexpr Color kBoot{0.06f, 0.05f, 0.05f, 1};
constexpr Color kMask{0.93f, 0.92f, 0.88f, 1};
constexpr Color kEyeHole{0.02f, 0.02f, 0.02f, 1};
constexpr Color kCrowbar{0.5f, 0.08f, 0.06f, 1};
constexpr Color kCream{1.0f, 0.98f, 0.9f, 1};

// Legs hang from here and take their length and boot position from it, so the soles stay at ground
// level if it changes; the coat, shoulders and head have heights of their own.
constexpr float kHip = 0.85f;
constexpr float kShoulder = 1.38f;
constexpr float kStride = 0.42f;  // seconds of one running stride
constexpr float kFall = 0.55f;    // seconds a death takes to lie still

// The box hangs by its top from an empty joint, so turning the joint swings the limb from the hip
// or shoulder instead of about its middle.
GameObject* limb(eng::World& world, GameObject* parent, const std::string& name, Vec3 pivot, Vec3 size, Color color) {
    GameObject* joint = world.create(name, parent);
    joint->transform.localPosition = pivot;
    kit::box(world, joint, "part", {0.0f, -size.y / 2, 0.0f}, size, color);
    return joint;
}

// A phase of 1 or -1 sets which way the limb starts: amplitude 40 with phase -1 runs through -40,
// 40 and -40 degrees. The last key repeats the first, so the loop has no jump.
AnimCurve swing(const std::string& path, float amplitude, float phase) {
    const float a = amplitude * phase;
    return {path, AnimProperty::RotationX, {{0, a}, {kStride / 2, -a}, {kStride, a}}};
}

// The figure is built with its cream inactive, so each fall carries a curve that holds it on from
// start to end.
std::vector<AnimCurve> creamShows(std::vector<AnimCurve> curves) {
    curves.push_back({"body/head/cream", AnimProperty::Active, {{0, 1}, {kFall, 1}}});
    return curves;
}

} // namespace

GameObject* buildProwlerFigure(eng::World& world, GameObject* parent, const char* name) {
    GameObject* root = world.create(name, parent);
    // The clips pose this child and leave the root alone, so moving or turning the root does not
    // fight the animation.
    GameObject* body = world.create("body", root);
    for (int side = -1; side <= 1; side += 2) {
        const float x = 0.13f * static_cast<float>(side);
        // With the hip at 0.85 the leg is 0.75 long and ends 0.1 above the ground, just inside the
        // boot, whose top is at 0.12.
        GameObject* leg = limb(world, body, side < 0 ? "legLeft" : "legRight", {x, kHip, 0}, {0.2f, kHip - 0.1f, 0.22f}, kTrousers);
        kit::box(world, leg, "boot", {0, -kHip + 0.06f, 0.05f}, {0.22f, 0.12f, 0.32f}, kBoot);
        GameObject* arm = limb(world, body, side < 0 ? "armLeft" : "armRight", {0.31f * static_cast<float>(side), kShoulder, 0},
                               {0.16f, 0.62f, 0.18f}, kCoat);
        kit::mesh(world, arm, "cuff", Primitive::Box, {0, -0.5f, 0}, {0.17f, 0.06f, 0.19f}, kit::glowing(kStripe, kStripe * kStripe));
        if (side > 0)
            kit::mesh(world, arm, "crowbar", Primitive::Cylinder, {0, -0.62f, 0.2f}, {0.05f, 0.38f, 0.05f}, kit::matte(kCrowbar),
                      {70, 0, 0});
    }
    // A broad coat, hunched: wide shoulders over short legs.
    kit::box(world, body, "coat", {0, 1.12f, 0}, {0.56f, 0.62f, 0.34f}, kCoat, {8, 0, 0});
    kit::mesh(world, body, "stripe", Primitive::Box, {0, 1.0f, 0}, {0.58f, 0.07f, 0.36f}, kit::glowing(kStripe, kStripe * kStripe),
              {8, 0, 0});
    GameObject* head = world.create("head", body);
    head->transform.localPosition = {0, 1.55f, 0.06f};
    kit::mesh(world, head, "hood", Primitive::Sphere, {0, 0, -0.03f}, {0.36f, 0.38f, 0.36f}, kit::matte(kCoat * Color{0.8f, 0.8f, 0.8f, 1}));
    kit::mesh(world, head, "mask", Primitive::Sphere, {0, -0.01f, 0.1f}, {0.26f, 0.3f, 0.2f}, kit::matte(kMask));
    for (int side = -1; side <= 1; side += 2)
        kit::box(world, head, side < 0 ? "eyeLeft" : "eyeRight", {0.055f * static_cast<float>(side), 0.03f, 0.2f},
                 {0.06f, 0.035f, 0.02f}, kEyeHole);
    kit::box(world, head, "mouth", {0, -0.08f, 0.2f}, {0.09f, 0.02f, 0.02f}, kEyeHole);
    GameObject* cream = kit::mesh(world, head, "cream", Primitive::Sphere, {0, 0.0f, 0.2f}, {0.28f, 0.2f, 0.12f},
                                  kit::glowing(kCream, Color{0.35f, 0.34f, 0.3f, 1}));
    cream->SetActive(false);
    return root;
}

eng::Animator* addProwlerAnimator(GameObject* figure, const char* deathParameter) {
    auto* anim = figure->AddComponent<eng::Animator>();
    // Each arm swings against the leg on its own side, and the body rises twice per stride, once
    // for each foot.
    anim->addState(kProwlerRun, kit::clip("prowlerRun", kStride,
                                          {swing("body/legLeft", 40, 1), swing("body/legRight", 40, -1),
                                           swing("body/armLeft", 50, -1), swing("body/armRight", 35, 1),
                                           {"body", AnimProperty::PositionY, {{0, 0}, {kStride / 4, 0.06f}, {kStride / 2, 0}, {kStride * 0.75f, 0.06f}, {kStride, 0}}},
                                           {"body", AnimProperty::RotationX, {{0, 14}, {kStride, 14}}}},
                                          true));
    // The four falls, each ending on the ground and holding there.
    const std::vector<AnimCurve> deaths[kProwlerDeaths] = {
        {{"body", AnimProperty::RotationX, {{0, 0}, {kFall, -88}}},
         {"body/armLeft", AnimProperty::RotationX, {{0, 0}, {kFall, -150}}},
         {"body/armRight", AnimProperty::RotationX, {{0, 0}, {kFall, -150}}}},
        {{"body", AnimProperty::RotationX, {{0, 20}, {kFall, 90}}},
         {"body", AnimProperty::PositionZ, {{0, 0}, {kFall, 0.4f}}}},
        {{"body", AnimProperty::RotationY, {{0, 0}, {kFall * 0.6f, 200}, {kFall, 260}}},
         {"body", AnimProperty::RotationZ, {{0, 0}, {kFall * 0.4f, 0}, {kFall, 88}}}},
        {{"body", AnimProperty::ScaleY, {{0, 1}, {kFall, 0.3f}}},
         {"body/legLeft", AnimProperty::RotationZ, {{0, 0}, {kFall, -60}}},
         {"body/legRight", AnimProperty::RotationZ, {{0, 0}, {kFall, 60}}}},
    };
    for (int i = 0; i < kProwlerDeaths; ++i) {
        const std::string state = "death" + std::to_string(i + 1);
        anim->addState(state, kit::clip("prowler" + state, kFall, creamShows(deaths[i])));
        // Parameter values count from 1: a 2 leads to death2, while 0 matches no fall and leaves
        // the run going.
        anim->transitions.push_back(
            {"", state, {{deathParameter, eng::AnimatorCondition::Mode::Equals, static_cast<float>(i + 1)}}});
    }
    anim->addParameter(deathParameter);
    anim->defaultState = kProwlerRun;
    return anim;
}

} // namespace scenes::office
