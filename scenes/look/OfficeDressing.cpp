#include "scenes/look/OfficeDressing.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Meshes.h"
#include "game/office/EnergyGG.h"
#include "scenes/look/ClockHand.h"
#include "scenes/look/Palette.h"
#include "scenes/look/PlayOnEnable.h"
#include "scenes/office/OfficeLayout.h"

namespace scenes::look {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;
namespace pal = palette;

constexpr Color kMetal{0.24f, 0.25f, 0.27f, 1};
constexpr Color kPlastic{0.07f, 0.07f, 0.08f, 1};
constexpr Color kCork{0.36f, 0.26f, 0.16f, 1};
constexpr Color kPaperDim{0.55f, 0.53f, 0.48f, 1};
constexpr float kEyesAppear = 2.0f;   // seconds into the dark
constexpr float kEyesClose = 4.8f;    // closest just before the dark kills
constexpr float kVoid = 8.0f;         // metres from the chair to the void round the dark office

} // namespace

eng::GameObject* dressOffice(eng::World& w, eng::GameObject* room, EnergyGG* clock) {
    GameObject* d = w.create("dressing", room);
    // Front wall: the clock over the monitor, a cork board with notes, a poster.
    kit::box(w, d, "clockFace", {-0.9f, 2.35f, 2.43f}, {0.4f, 0.4f, 0.02f}, {0.7f, 0.68f, 0.62f, 1});
    // The hour hand turns about the face's middle; a dot at 12, 3, 6 and 9 lets it be read.
    GameObject* hand = w.create("clockHand", d);
    hand->transform.localPosition = {-0.9f, 2.35f, 2.41f};
    kit::box(w, hand, "hand", {0.0f, 0.065f, 0.0f}, {0.025f, 0.13f, 0.01f}, pal::kInk);
    for (int i = 0; i < 4; ++i) {
        const float a = 1.5708f * static_cast<float>(i);
        kit::box(w, d, "clockMark" + std::to_string(i), {-0.9f + 0.16f * std::sin(a), 2.35f + 0.16f * std::cos(a), 2.415f},
                 {0.03f, 0.03f, 0.01f}, pal::kInk);
    }
    auto* follow = hand->AddComponent<ClockHand>();
    follow->clock = clock;
    follow->hand = hand;
    kit::box(w, d, "corkBoard", {1.2f, 1.75f, 2.44f}, {1.0f, 0.7f, 0.03f}, kCork);
    const Vec3 notes[] = {{0.95f, 1.85f, 2.42f}, {1.3f, 1.9f, 2.42f}, {1.45f, 1.6f, 2.42f}, {1.05f, 1.55f, 2.42f}};
    for (int i = 0; i < 4; ++i)
        kit::box(w, d, "note" + std::to_string(i), notes[i], {0.2f, 0.16f, 0.01f}, i == 2 ? Color{0.6f, 0.55f, 0.25f, 1} : kPaperDim,
                 {0.0f, 0.0f, 6.0f * static_cast<float>(i - 1)});
    kit::box(w, d, "poster", {-1.7f, 1.6f, 2.44f}, {0.6f, 0.85f, 0.02f}, {0.25f, 0.08f, 0.07f, 1});
    kit::box(w, d, "posterText", {-1.7f, 1.35f, 2.43f}, {0.45f, 0.08f, 0.01f}, kPaperDim);
    // The desk: a dead second monitor, papers, a mug, cables hanging off the edge; the fan
    // stands on the cabinet, leaving the desk's right to the telephone.
    kit::box(w, d, "oldMonitor", {-0.65f, 1.0f, 1.35f}, {0.42f, 0.34f, 0.3f}, kPlastic, {0.0f, 18.0f, 0.0f});
    kit::box(w, d, "papers", {0.45f, 0.8f, 0.85f}, {0.3f, 0.02f, 0.22f}, kPaperDim, {0.0f, -12.0f, 0.0f});
    kit::box(w, d, "papers2", {0.5f, 0.815f, 0.88f}, {0.28f, 0.02f, 0.2f}, {0.62f, 0.6f, 0.55f, 1}, {0.0f, 7.0f, 0.0f});
    kit::mesh(w, d, "mug", Primitive::Cylinder, {-0.35f, 0.85f, 0.85f}, {0.08f, 0.05f, 0.08f}, kit::matte({0.45f, 0.1f, 0.08f, 1}));
    kit::mesh(w, d, "fanBase", Primitive::Cylinder, {1.9f, 1.31f, -2.1f}, {0.16f, 0.01f, 0.16f}, kit::matte(kPlastic));
    kit::mesh(w, d, "fanHead", Primitive::Cylinder, {1.9f, 1.55f, -2.1f}, {0.26f, 0.04f, 0.26f}, kit::matte(kMetal), {80.0f, 160.0f, 0.0f});
    for (int i = 0; i < 3; ++i)
        kit::mesh(w, d, "cable" + std::to_string(i), Primitive::Cylinder, {-0.3f + 0.12f * static_cast<float>(i), 0.45f, 1.48f},
                  {0.015f, 0.33f, 0.015f}, kit::matte({0.02f, 0.02f, 0.02f, 1}), {6.0f * static_cast<float>(i - 1), 0.0f, 0.0f});
    // A filing cabinet in the back corner, a vent and a lamp fixture overhead.
    kit::box(w, d, "cabinet", {1.9f, 0.65f, -2.1f}, {0.55f, 1.3f, 0.6f}, kMetal);
    for (int i = 0; i < 3; ++i)
        kit::box(w, d, "drawer" + std::to_string(i), {1.9f, 0.3f + 0.4f * static_cast<float>(i), -1.79f}, {0.45f, 0.02f, 0.02f}, kPlastic);
    kit::box(w, d, "vent", {-1.5f, 2.7f, -2.44f}, {0.6f, 0.3f, 0.02f}, {0.12f, 0.12f, 0.12f, 1});
    kit::mesh(w, d, "lampFixture", Primitive::Box, {0.0f, 2.93f, 0.3f}, {0.9f, 0.06f, 0.3f},
              kit::glowing(pal::kLampWarm, {0.5f, 0.42f, 0.3f, 1}));
    kit::box(w, d, "chairBack", {0.0f, 0.9f, -0.45f}, {0.5f, 0.7f, 0.06f}, {0.09f, 0.09f, 0.1f, 1});
    return d;
}

eng::GameObject* buildPowerOutLook(eng::World& w, eng::GameObject* roomDeath) {
    GameObject* d = w.create("darkLook", roomDeath);
    // With the room gone, a black void all round, facing in, hides whatever lies far off
    // (the camera rooms) so the dark is whole.
    struct Side {
        const char* name;
        Vec3 at, euler;
    };
    const Side sides[] = {{"voidFront", {0, 1.5f, kVoid}, {0, 0, 0}},        {"voidBack", {0, 1.5f, -kVoid}, {0, 180, 0}},
                          {"voidLeft", {-kVoid, 1.5f, 0}, {0, -90, 0}},     {"voidRight", {kVoid, 1.5f, 0}, {0, 90, 0}},
                          {"voidFloor", {0, -0.2f, 0}, {90, 0, 0}},         {"voidTop", {0, 3.2f, 0}, {-90, 0, 0}}};
    for (const Side& side : sides) {
        GameObject* q = kit::mesh(w, d, side.name, Primitive::Quad, side.at, {2 * kVoid, 2 * kVoid, 1}, kit::matte({0, 0, 0, 1}), side.euler);
        q->GetComponent<eng::MeshRenderer>()->material->unlit = true;
    }
    kit::mesh(w, d, "emergencySign", Primitive::Box, {0.0f, 2.7f, 2.45f}, {0.35f, 0.12f, 0.03f},
              kit::glowing({0.3f, 0.02f, 0.02f, 1}, {0.45f, 0.03f, 0.02f, 1}));
    // The doorways, only as the faintest outline of the corridors' night beyond.
    for (int side = -1; side <= 1; side += 2) {
        const float x = office::kSideWallFace * static_cast<float>(side);
        const std::string n = side < 0 ? "Left" : "Right";
        kit::mesh(w, d, "doorway" + n, Primitive::Box, {x, office::kDoorwayHeight / 2, office::kDoorZ},
                  {0.02f, office::kDoorwayHeight, office::kDoorwayWidth},
             kit::glowing({0.0f, 0.0f, 0.0f, 1}, {0.02f, 0.025f, 0.04f, 1}));
    }
    // Someone in the dark ahead: two eyes, no face.
    GameObject* eyes = w.create("eyesInTheDark", d);
    for (int side = -1; side <= 1; side += 2)
        kit::mesh(w, eyes, side < 0 ? "eyeLeft" : "eyeRight", Primitive::Sphere, {0.07f * static_cast<float>(side), 0.0f, 0.0f},
                  {0.06f, 0.035f, 0.02f}, kit::glowing(pal::kEye, pal::kEyeGlow));

    const float length = kEyesClose + 0.2f;
    eng::Animator* anim = kit::playing(
        d, kit::clip("Dark", length,
                     {{"eyesInTheDark", eng::AnimProperty::Active,
                       {{0.0f, 0.0f}, {kEyesAppear - 0.01f, 0.0f}, {kEyesAppear, 1.0f}, {3.2f, 1.0f}, {3.21f, 0.0f},
                        {3.35f, 0.0f}, {3.36f, 1.0f}, {length, 1.0f}}},
                      {"eyesInTheDark", eng::AnimProperty::PositionZ, {{0.0f, 7.0f}, {kEyesAppear, 7.0f}, {kEyesClose, 3.2f}, {length, 3.1f}}},
                      {"eyesInTheDark", eng::AnimProperty::PositionY, {{0.0f, 2.1f}, {kEyesClose, 1.85f}, {length, 1.85f}}},
                      {"eyesInTheDark", eng::AnimProperty::PositionX, {{0.0f, 0.5f}, {kEyesClose, 0.2f}, {length, 0.2f}}}}));
    auto* restart = d->AddComponent<PlayOnEnable>();
    restart->animator = anim;
    restart->state = "Dark";
    eyes->SetActive(false);
    return d;
}

} // namespace scenes::look
