#include "scenes/look/Screamer.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "scenes/look/LookSounds.h"
#include "scenes/kit/Cameras.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/look/Palette.h"
#include "scenes/look/ReducedScaresLook.h"
#include "scenes/look/VorlanFigure.h"
#include "scenes/look/SkinLooks.h"

namespace scenes::look {
namespace {

using eng::AnimCurve;
using eng::AnimProperty;
using eng::Keyframe;
using eng::Primitive;
using eng::Vec3;
namespace pal = palette;

// ---- where he comes from, in the office's own view (the guard's head at the origin, facing +z)
constexpr float kEyeHeight = 1.6f;   // the office view's eye
constexpr int kViewDepth = 50;  // above the office's and the monitor's cameras
// Each variant looks where he comes from: the left doorway (its middle, 2.3 m out and 1 m
// ahead), the ceiling over the desk, and the desk itself.
constexpr float kDoorwayYaw = -66.5f;
constexpr float kVariantYaw[kScreamerVariants] = {kDoorwayYaw, 0.0f, 0.0f};
// Where his feet end: leaning in, his face then stops about half a metre from the lens,
// at eye height.
constexpr float kFaceDistance = 1.45f;
constexpr float kFaceDrop = -0.4f;  // figure lowered so the face meets the eye line
constexpr float kLean = 16.0f;
// The view shakes hardest at impact and settles over this long.
constexpr float kShakeSeconds = 1.8f;
constexpr float kShakeStep = 0.035f;
constexpr float kShakeDegrees = 4.5f;
constexpr float kShakeShift = 0.03f;
// With reduced scares the shriek comes at half its loudness.
constexpr float kSoftShriek = 0.4f;

// He is on the lens almost at once; the shriek starts the moment the screamer shows.
constexpr float kImpact[kScreamerVariants] = {0.32f, 0.3f, 0.26f};

int wrap(int variant) { return ((variant % kScreamerVariants) + kScreamerVariants) % kScreamerVariants; }

AnimCurve curve(const std::string& path, AnimProperty p, std::vector<Keyframe> keys) { return {path, p, std::move(keys)}; }

// A jolt at `impact` that dies away: alternating keys of falling amplitude.
AnimCurve shake(const std::string& path, AnimProperty p, float impact, float amplitude, float phase) {
    std::vector<Keyframe> keys{{0.0f, 0.0f}, {impact, 0.0f}};
    int i = 0;
    for (float t = impact + kShakeStep; t < impact + kShakeSeconds; t += kShakeStep, ++i) {
        const float fade = 1.0f - (t - impact) / kShakeSeconds;
        const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
        const float wobble = 0.6f + 0.4f * std::sin(phase + static_cast<float>(i) * 1.7f);
        keys.push_back({t, sign * amplitude * fade * wobble});
    }
    keys.push_back({impact + kShakeSeconds, 0.0f});
    keys.push_back({kScreamerSeconds, 0.0f});
    return curve(path, p, std::move(keys));
}

// The light at impact: out, then a hard flicker, then on.
AnimCurve flashCurve(float impact) {
    return curve("flash", AnimProperty::Active,
                 {{0.0f, 0.0f},
                  {impact - 0.01f, 0.0f},
                  {impact, 1.0f},
                  {impact + 0.08f, 1.0f},
                  {impact + 0.09f, 0.0f},
                  {impact + 0.16f, 0.0f},
                  {impact + 0.17f, 1.0f},
                  {kScreamerSeconds, 1.0f}});
}

// The Vorlan's path in each variant: where he starts, how he comes, where he ends.
std::vector<AnimCurve> lunge(int variant, float t) {
    const std::string f = "figure";
    const std::string arms[] = {"figure/body/upper/armLeft", "figure/body/upper/armRight"};
    const std::string head = "figure/body/upper/head";
    const float end = kScreamerSeconds;
    std::vector<AnimCurve> c;
    switch (variant) {
    case 0:  // out of the dark corridor, through the doorway, straight at the lens
        c.push_back(curve(f, AnimProperty::PositionX, {{0.0f, 0.0f}, {end, 0.0f}}));
        c.push_back(curve(f, AnimProperty::PositionZ, {{0.0f, 3.6f}, {t * 0.6f, 2.6f}, {t, kFaceDistance}, {end, kFaceDistance - 0.08f}}));
        c.push_back(curve(f, AnimProperty::PositionY, {{0.0f, -0.1f}, {t * 0.6f, -0.25f}, {t, kFaceDrop}, {end, kFaceDrop}}));
        c.push_back(curve(f, AnimProperty::RotationX, {{0.0f, 0.0f}, {t * 0.6f, 8.0f}, {t, kLean}, {end, kLean}}));
        c.push_back(curve(f, AnimProperty::RotationY, {{0.0f, 180.0f}, {end, 180.0f}}));
        c.push_back(curve(head, AnimProperty::RotationZ, {{0.0f, 0.0f}, {t, 0.0f}, {t + 0.4f, -14.0f}, {end, -18.0f}}));
        break;
    case 1:  // drops through the ceiling over the desk, head askew
        c.push_back(curve(f, AnimProperty::PositionX, {{0.0f, 0.1f}, {end, 0.1f}}));
        c.push_back(curve(f, AnimProperty::PositionZ, {{0.0f, 1.8f}, {t, kFaceDistance + 0.05f}, {end, kFaceDistance}}));
        c.push_back(curve(f, AnimProperty::PositionY, {{0.0f, 3.2f}, {t * 0.5f, 2.4f}, {t, kFaceDrop}, {t + 0.08f, kFaceDrop - 0.08f},
                                                       {t + 0.2f, kFaceDrop}, {end, kFaceDrop}}));
        c.push_back(curve(f, AnimProperty::RotationX, {{0.0f, kLean}, {end, kLean}}));
        c.push_back(curve(f, AnimProperty::RotationY, {{0.0f, 180.0f}, {end, 180.0f}}));
        c.push_back(curve(head, AnimProperty::RotationZ, {{0.0f, 30.0f}, {t, 34.0f}, {end, 26.0f}}));
        break;
    default:  // rises from behind the monitor and comes over the desk
        c.push_back(curve(f, AnimProperty::PositionX, {{0.0f, -0.15f}, {t, 0.0f}, {end, 0.04f}}));
        c.push_back(curve(f, AnimProperty::PositionZ, {{0.0f, 2.1f}, {t * 0.5f, 2.0f}, {t, kFaceDistance}, {end, kFaceDistance - 0.05f}}));
        c.push_back(curve(f, AnimProperty::PositionY, {{0.0f, -1.9f}, {t * 0.5f, -0.9f}, {t, kFaceDrop}, {end, kFaceDrop}}));
        c.push_back(curve(f, AnimProperty::RotationX, {{0.0f, 0.0f}, {t * 0.5f, 4.0f}, {t, kLean}, {end, kLean}}));
        c.push_back(curve(f, AnimProperty::RotationY, {{0.0f, 180.0f}, {end, 182.0f}}));
        c.push_back(curve(head, AnimProperty::RotationZ, {{0.0f, 0.0f}, {t, -20.0f}, {end, -22.0f}}));
        break;
    }
    // The long arms come up at the lens as he arrives.
    for (const std::string& arm : arms)
        c.push_back(curve(arm, AnimProperty::RotationX, {{0.0f, -6.0f}, {t * 0.6f, -20.0f}, {t + 0.05f, -70.0f}, {end, -64.0f}}));
    return c;
}

std::vector<AnimCurve> screamCurves(int variant, float shaking, bool flash) {
    const float impact = kImpact[variant];
    std::vector<AnimCurve> curves = lunge(variant, impact);
    curves.push_back(shake("view", AnimProperty::RotationZ, impact, kShakeDegrees * shaking, 0.0f));
    curves.push_back(shake("view", AnimProperty::RotationX, impact, kShakeDegrees * 0.6f * shaking, 1.3f));
    curves.push_back(shake("view", AnimProperty::PositionX, impact, kShakeShift * shaking, 2.1f));
    curves.push_back(flash ? flashCurve(impact)
                           : curve("flash", AnimProperty::Active, {{0.0f, 0.0f}, {kScreamerSeconds, 0.0f}}));
    return curves;
}

} // namespace

float screamerImpactTime(int variant) { return kImpact[wrap(variant)]; }

eng::GameObject* buildScreamer(eng::World& world, eng::GameObject* parent, const std::string& name, int variant) {
    const int v = wrap(variant);
    eng::GameObject* root = world.create(name, parent);
    root->transform.localRotation = eng::Quat::euler(0.0f, kVariantYaw[v], 0.0f);

    kit::camera(world, root, "view", {0.0f, kEyeHeight, 0.0f}, 64.0f, kViewDepth, pal::kNight);

    // A cold light behind where he comes from makes him a shape; the red flash shows the face.
    kit::light(world, root, "backLight", {0.0f, 2.6f, 3.4f}, pal::kLampCold, 0.6f, 4.0f);
    kit::light(world, root, "flash", {0.0f, kEyeHeight + 0.5f, 0.15f}, {0.9f, 0.2f, 0.15f, 1}, 0.9f, 3.0f)
        ->gameObject()
        ->SetActive(false);  // the animation lights it at impact

    VorlanLook look;
    look.eyeLight = true;
    look.hunch = 14.0f;
    wearVorlanSkins(buildVorlanFigure(world, root, "figure", look));

    eng::GameObject* voice = world.create("shriek", root);
    auto* shriek = voice->AddComponent<eng::AudioSource>();
    shriek->clip = shriekClip(v);
    shriek->volume = 1.0f;  // the clip itself peaks under full scale
    shriek->playOnAwake = true;

    eng::Animator* anim = kit::playing(root, kit::clip(kScreamState, kScreamerSeconds, screamCurves(v, 1.0f, true)));
    // The calm one: the same lunge with a still view and the flash left dark.
    anim->addState(kScreamCalmState, kit::clip(kScreamCalmState, kScreamerSeconds, screamCurves(v, 0.0f, false)));
    auto* calm = root->AddComponent<ReducedScaresLook>();
    calm->animator = anim;
    calm->fullState = kScreamState;
    calm->calmState = kScreamCalmState;
    calm->sound = shriek;
    calm->fullVolume = shriek->volume;
    calm->calmVolume = kSoftShriek;
    root->SetActive(false);
    return root;
}

} // namespace scenes::look
