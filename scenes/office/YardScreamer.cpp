#include "scenes/office/YardScreamer.h"

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/look/LookSounds.h"
#include "scenes/look/ReducedScaresLook.h"
#include "scenes/look/Screamer.h"
#include "scenes/office/YardProwler.h"

namespace scenes::office {
namespace {

using eng::AnimCurve;
using eng::AnimProperty;

constexpr float kState = 0.0f;
constexpr float kLeap = 0.28f;       // seconds from the first sight of him to his mask on the lens
constexpr float kStartAhead = 4.0f;  // metres
constexpr float kEndAhead = 0.72f;
constexpr float kSide[] = {-1.6f, 0.0f, 1.6f};
constexpr float kFaceHeight = 1.55f;  // of the figure's mask above its feet
constexpr float kSoftShriek = 0.4f;
constexpr const char* kScream = "Scream";
constexpr const char* kCalm = "ScreamCalm";

std::vector<AnimCurve> leap(int v, bool full) {
    const float side = kSide[v];
    const float seconds = look::kScreamerSeconds;
    std::vector<AnimCurve> c = {
        {"figure", AnimProperty::PositionZ, {{kState, kStartAhead}, {kLeap, kEndAhead}, {seconds, kEndAhead}}},
        {"figure", AnimProperty::PositionX, {{kState, side}, {kLeap, side * 0.1f}, {seconds, side * 0.1f}}},
        {"figure", AnimProperty::RotationY, {{kState, 180.0f - side * 25.0f}, {kLeap, 180.0f}, {seconds, 180.0f}}},
        {"figure/body", AnimProperty::RotationX, {{kState, 25.0f}, {kLeap, 6.0f}, {seconds, 6.0f}}},
        {"figure/body/armLeft", AnimProperty::RotationX, {{kState, -40.0f}, {kLeap, -125.0f}, {seconds, -125.0f}}},
        {"figure/body/armRight", AnimProperty::RotationX, {{kState, -40.0f}, {kLeap, -115.0f}, {seconds, -115.0f}}},
        // spread to either side of the lens, so the face is what fills it
        {"figure/body/armLeft", AnimProperty::RotationZ, {{kState, 0.0f}, {kLeap, -38.0f}, {seconds, -38.0f}}},
        {"figure/body/armRight", AnimProperty::RotationZ, {{kState, 0.0f}, {kLeap, 38.0f}, {seconds, 38.0f}}},
        // The head cocks and the jaw drops as he lands.
        {"figure/body/head", AnimProperty::RotationZ, {{kState, 0.0f}, {kLeap, side < 0 ? 14.0f : -14.0f}, {seconds, side < 0 ? 18.0f : -18.0f}}},
        {"figure/body/head/gape", AnimProperty::ScaleY, {{kState, 0.04f}, {kLeap, 0.17f}, {seconds, 0.19f}}},
    };
    if (full) {
        c.push_back({"flash", AnimProperty::Active, {{kState, 0.0f}, {kLeap - 0.01f, 0.0f}, {kLeap, 1.0f}, {kLeap + 0.08f, 0.0f},
                                                     {kLeap + 0.16f, 1.0f}, {seconds, 1.0f}}});
        // The view's jolt: the figure shakes against it.
        std::vector<eng::Keyframe> shake{{kState, 0.0f}, {kLeap, 0.0f}};
        for (int i = 1; i < 24; ++i)
            shake.push_back({kLeap + 0.04f * static_cast<float>(i), (i % 2 ? 1.0f : -1.0f) * 0.05f * (1.0f - static_cast<float>(i) / 24.0f)});
        shake.push_back({seconds, 0.0f});
        c.push_back({"figure/body", AnimProperty::PositionX, shake});
    }
    return c;
}

// Up close he is filthy: every piece darker and browner than the lit figure in the yard.
void soil(eng::GameObject* o) {
    if (auto* r = o->GetComponent<eng::MeshRenderer>()) {
        auto m = std::make_shared<eng::Material>(*r->material);
        m->color = m->color * eng::Color{0.55f, 0.42f, 0.38f, 1};
        m->emission = m->emission * eng::Color{0.25f, 0.2f, 0.15f, 1};
        r->material = m;
    }
    for (eng::GameObject* ch : o->children()) soil(ch);
}

// The yard's prowler wears a blank mask; the one at the lens has torn it open: hollow
// sockets with a pin of light in each and a gaping mouth.
void tearMask(eng::World& world, eng::GameObject* figure) {
    eng::GameObject* head = figure->findChild("body/head");
    if (!head) return;
    soil(figure);
    for (const char* slit : {"eyeLeft", "eyeRight", "mouth"})
        if (eng::GameObject* g = head->findChild(slit)) g->SetActive(false);
    const eng::Color hollow{0.01f, 0.0f, 0.0f, 1};
    const eng::Color pin{1.0f, 0.25f, 0.1f, 1};
    for (int side = -1; side <= 1; side += 2) {
        const float x = 0.06f * static_cast<float>(side);
        kit::mesh(world, head, side < 0 ? "socketLeft" : "socketRight", eng::Primitive::Sphere, {x, 0.03f, 0.175f},
                  {0.07f, 0.095f, 0.06f}, kit::matte(hollow), {0, 0, side * -24.0f});
        // what ran from the sockets
        kit::box(world, head, side < 0 ? "runLeft" : "runRight", {x + 0.008f * static_cast<float>(side), -0.045f, 0.19f},
                 {0.012f, 0.09f, 0.01f}, eng::Color{0.3f, 0.02f, 0.02f, 1});
        kit::mesh(world, head, side < 0 ? "pinLeft" : "pinRight", eng::Primitive::Sphere, {x, 0.03f, 0.2f}, {0.014f, 0.014f, 0.01f},
                  kit::glowing(pin, pin));
    }
    kit::mesh(world, head, "gape", eng::Primitive::Sphere, {0, -0.085f, 0.18f}, {0.1f, 0.04f, 0.06f}, kit::matte(hollow));
}

} // namespace

eng::GameObject* buildYardScreamer(eng::World& world, eng::GameObject* view, const std::string& name, int variant) {
    const int v = ((variant % 3) + 3) % 3;
    eng::GameObject* root = world.create(name, view);
    eng::GameObject* figure = buildProwlerFigure(world, root, "figure");
    figure->transform.localPosition = {kSide[v], -kFaceHeight, kStartAhead};
    figure->transform.localRotation = eng::Quat::euler(0.0f, 180.0f, 0.0f);  // facing the lens
    kit::light(world, root, "flash", {0.0f, 0.3f, 0.2f}, {0.9f, 0.2f, 0.15f, 1}, 1.2f, 3.0f)->gameObject()->SetActive(false);
    tearMask(world, figure);
    // Lit from below by a dying red, not from the front: the coat sinks into the dark.
    kit::light(world, root, "faceLight", {0.0f, -0.55f, 0.35f}, {0.85f, 0.32f, 0.22f, 1}, 0.9f, 1.6f);

    auto* shriek = world.create("shriek", root)->AddComponent<eng::AudioSource>();
    shriek->clip = look::shriekClip(v);
    shriek->playOnAwake = true;

    eng::Animator* anim = kit::playing(root, kit::clip(kScream, look::kScreamerSeconds, leap(v, true)));
    anim->addState(kCalm, kit::clip(kCalm, look::kScreamerSeconds, leap(v, false)));
    auto* calm = root->AddComponent<look::ReducedScaresLook>();
    calm->animator = anim;
    calm->fullState = kScream;
    calm->calmState = kCalm;
    calm->sound = shriek;
    calm->fullVolume = shriek->volume;
    calm->calmVolume = kSoftShriek;
    root->SetActive(false);
    return root;
}

} // namespace scenes::office
