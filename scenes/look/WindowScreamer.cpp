/*
 * Builds the whole stage under one root and drives it with a single clip, whose curves find their
 * objects by path from that root. Renaming or reparenting an animated part therefore means
 * changing its path too. The lens sits at z 0 and looks along +z at the window, so everything that
 * comes at the viewer moves towards lower z. All the timing hangs on kBurst, the moment the pane
 * vanishes, the shards appear and the view jolts.
 */
#include "scenes/look/WindowScreamer.h"

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "scenes/kit/Cameras.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/IntruderFigure.h"
#include "scenes/look/LookSounds.h"
#include "scenes/look/Palette.h"
#include "scenes/look/Screamer.h"

namespace scenes::look {
namespace {

using eng::AnimCurve;
using eng::AnimProperty;
using eng::Vec3;
namespace pal = palette;

constexpr Vec3 kStageOrigin{0.0f, -160.0f, -120.0f};  // apart from the office screamers' row
constexpr float kEyeHeight = 1.6f;
constexpr int kViewDepth = 60;  // over the office screamers, which it stands in for
constexpr float kPaneZ = 1.1f;
constexpr float kBurst = 0.7f;   // he presses his face to the glass, then comes through
constexpr float kReach = 1.0f;   // at the lens, hands reaching round it
constexpr float kFaceZ = 0.62f;
// Keep this free of the factors 3 and 7: the shards' scatter multiplies by those, and a shared
// factor would put several shards in one row or column.
constexpr int kShards = 10;
constexpr eng::Color kFrame{0.2f, 0.18f, 0.16f, 1};
constexpr eng::Color kGlass{0.08f, 0.1f, 0.13f, 1};
constexpr eng::Color kShard{0.55f, 0.62f, 0.7f, 1};

AnimCurve curve(const std::string& path, AnimProperty p, std::vector<eng::Keyframe> keys) { return {path, p, std::move(keys)}; }

// The four wall slabs leave an opening from x -0.5 to 0.5 and y 1.1 to 2.1, centred on kEyeHeight.
// The pane hangs on the root and not on the wall, because the clip switches it by the path "pane".
void buildWindow(eng::World& world, eng::GameObject* root) {
    eng::GameObject* wall = world.create("wall", root);
    const float z = kPaneZ + 0.05f;
    kit::box(world, wall, "left", {-1.3f, 1.5f, z}, {1.6f, 3.0f, 0.1f}, pal::kConcrete);
    kit::box(world, wall, "right", {1.3f, 1.5f, z}, {1.6f, 3.0f, 0.1f}, pal::kConcrete);
    kit::box(world, wall, "below", {0.0f, 0.55f, z}, {1.0f, 1.1f, 0.1f}, pal::kConcrete);
    kit::box(world, wall, "above", {0.0f, 2.55f, z}, {1.0f, 0.9f, 0.1f}, pal::kConcrete);
    kit::box(world, wall, "sill", {0.0f, 1.1f, kPaneZ - 0.08f}, {1.1f, 0.05f, 0.2f}, kFrame);
    kit::box(world, wall, "frameTop", {0.0f, 2.1f, kPaneZ - 0.02f}, {1.05f, 0.06f, 0.08f}, kFrame);
    kit::box(world, wall, "frameLeft", {-0.5f, 1.6f, kPaneZ - 0.02f}, {0.06f, 1.0f, 0.08f}, kFrame);
    kit::box(world, wall, "frameRight", {0.5f, 1.6f, kPaneZ - 0.02f}, {0.06f, 1.0f, 0.08f}, kFrame);
    kit::box(world, root, "pane", {0.0f, 1.6f, kPaneZ}, {0.95f, 0.95f, 0.01f}, kGlass);
    kit::box(world, root, "outside", {0.0f, 1.5f, 4.0f}, {6.0f, 4.0f, 0.1f}, pal::kNight);
}

// Glass flying at the lens from where the pane was.
std::vector<AnimCurve> shards(eng::World& world, eng::GameObject* root) {
    eng::GameObject* group = world.create("shards", root);
    std::vector<AnimCurve> c;
    // The key at 0.69 s holds the group hidden until just before the burst, so the change is not
    // spread over the whole wait.
    c.push_back(curve("shards", AnimProperty::Active, {{0.0f, 0.0f}, {kBurst - 0.01f, 0.0f}, {kBurst, 1.0f}}));
    for (int i = 0; i < kShards; ++i) {
        const float fi = static_cast<float>(i);
        // Multiplying by 7 and 3 modulo 10 visits each column and row once in a shuffled order.
        // Shard 3 gets column 1 and row 9, so x is -0.32 and y is 1.88.
        const float x = -0.4f + 0.8f * static_cast<float>((i * 7) % kShards) / kShards;
        const float y = 1.25f + 0.7f * static_cast<float>((i * 3) % kShards) / kShards;
        const std::string name = "shard" + std::to_string(i);
        // The integer division makes the bracket i modulo 5, so widths run from 0.08 to 0.16;
        // shard 7 gets 0.12.
        kit::box(world, group, name, {x, y, kPaneZ}, {0.08f + 0.02f * (fi - 5.0f * (i / 5)), 0.12f, 0.005f}, kShard,
                 {fi * 37.0f, fi * 23.0f, fi * 51.0f});
        const std::string path = "shards/" + name;
        const float end = kScreamerSeconds;
        // Half a second after the burst the shard is at z -0.6, behind the lens, and stays there.
        // The clip has to last longer than kBurst + 0.5 for these keys to stay in order.
        c.push_back(curve(path, AnimProperty::PositionZ, {{0.0f, kPaneZ}, {kBurst, kPaneZ}, {kBurst + 0.5f, -0.6f}, {end, -0.6f}}));
        c.push_back(curve(path, AnimProperty::PositionX, {{0.0f, x}, {kBurst, x}, {kBurst + 0.5f, x * 2.5f}, {end, x * 2.5f}}));
        // Shards fly away from eye height and drop 0.3 on the way: one from 1.88 reaches 2.0, one
        // from 1.25 reaches 0.425.
        c.push_back(curve(path, AnimProperty::PositionY,
                          {{0.0f, y}, {kBurst, y}, {kBurst + 0.5f, y + (y - kEyeHeight) * 1.5f - 0.3f}, {end, 0.2f}}));
        // Starts from the roll the box was built with, so the clip causes no jump on its first
        // frame.
        c.push_back(curve(path, AnimProperty::RotationZ, {{0.0f, fi * 51.0f}, {kBurst, fi * 51.0f}, {end, fi * 51.0f + 400.0f}}));
    }
    return c;
}

} // namespace

eng::GameObject* buildWindowScreamer(eng::World& world, eng::GameObject* parent, const std::string& name) {
    eng::GameObject* root = world.create(name, parent);
    root->transform.localPosition = kStageOrigin;
    buildWindow(world, root);

    kit::camera(world, root, "view", {0.0f, kEyeHeight, 0.0f}, 60.0f, kViewDepth, pal::kNight);

    // A cold light outside shows the face at the glass; the room's own lamp catches him
    // as he comes through.
    kit::light(world, root, "moon", {0.0f, 2.5f, 2.2f}, pal::kLampCold, 0.8f, 4.0f);
    kit::light(world, root, "lamp", {0.0f, kEyeHeight + 0.3f, 0.0f}, pal::kLampWarm, 1.2f, 2.5f);

    eng::GameObject* figure = buildIntruderFigure(world, root, "figure");
    // The half turn points the figure's own +z back at the lens.
    figure->transform.setLocalEulerAngles({0.0f, 180.0f, 0.0f});

    // Neither sound is keyed in the clip; both rely on playOnAwake.
    auto* smash = world.create("smash", root)->AddComponent<eng::AudioSource>();
    smash->clip = kit::sound("glass_smash");
    smash->playOnAwake = true;
    auto* shriek = world.create("shriek", root)->AddComponent<eng::AudioSource>();
    shriek->clip = shriekClip(2);
    shriek->playOnAwake = true;

    const float end = kScreamerSeconds;
    // This also creates the shard objects, and its curves go into the same clip as the rest so
    // that glass and figure share one clock.
    std::vector<AnimCurve> c = shards(world, root);
    // Mirrors the shards' switch with the same key times, so the whole pane gives way to the
    // pieces at one moment.
    c.push_back(curve("pane", AnimProperty::Active, {{0.0f, 1.0f}, {kBurst - 0.01f, 1.0f}, {kBurst, 0.0f}}));
    // He creeps from z 1.4 to 1.3, jumps to the pane's 1.1 in the last tenth before the burst,
    // then lunges to 0.62 by kReach and drifts to 0.57.
    c.push_back(curve("figure", AnimProperty::PositionZ,
                      {{0.0f, kPaneZ + 0.3f}, {kBurst - 0.1f, kPaneZ + 0.2f}, {kBurst, kPaneZ}, {kReach, kFaceZ}, {end, kFaceZ - 0.05f}}));
    c.push_back(curve("figure", AnimProperty::PositionY,
                      {{0.0f, kEyeHeight - 0.2f}, {kBurst, kEyeHeight - 0.2f}, {kReach, kEyeHeight - 0.2f}, {end, kEyeHeight - 0.22f}}));
    c.push_back(curve("figure/body/head", AnimProperty::RotationZ, {{0.0f, 0.0f}, {kBurst, 12.0f}, {kReach, -8.0f}, {end, -14.0f}}));
    for (const char* handName : {"figure/body/handLeft", "figure/body/handRight"})
        c.push_back(curve(handName, AnimProperty::PositionY, {{0.0f, 0.12f}, {kBurst, 0.12f}, {kReach, 0.3f}, {end, 0.32f}}));
    // The view jolts as the glass goes.
    c.push_back(curve("view", AnimProperty::RotationZ,
                      {{0.0f, 0.0f}, {kBurst, 0.0f}, {kBurst + 0.05f, 4.0f}, {kBurst + 0.1f, -3.5f}, {kBurst + 0.18f, 2.5f},
                       {kBurst + 0.3f, -1.5f}, {kBurst + 0.5f, 0.0f}, {end, 0.0f}}));
    kit::playing(root, kit::clip("Scream", end, std::move(c)));
    // Hidden only after everything is in place; the caller starts the scene by showing the root.
    root->SetActive(false);
    return root;
}

} // namespace scenes::look
