/*
 * Builds the physical kitchen corner and the cut-scenes played in it, and stores the pieces in
 * Pirozhok and podnosInstance, whose code and KitchenLook switch them on and off later. Each
 * cut-scene is a root object holding its own camera, moving props and sound, and is built
 * inactive, so activating the root starts the whole shot. Positions derive from a few shared
 * anchor points on the counter top. The builders read nothing from one another; each fills its own
 * fields, so they are tied together only by those anchors and the camera depths.
 */
#include "scenes/office/OfficeKitchenCutscenes.h"

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/kitchen/Pirozhok.h"
#include "game/kitchen/podnosInstance.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/Sounds.h"

namespace scenes::office {
namespace {

using eng::AnimProperty;
using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

// ---- the corner (metres, office coordinates: the back wall's face is at z = -2.45)
constexpr float kCounterTop = 0.9f;
// The counter is 0.5 deep, so its back edge falls at -2.2 - 0.25 = -2.45, flush with the wall's
// face.
constexpr float kCounterZ = -2.2f;
// This and the next three anchors lie on the counter's upper face, so a y offset added to them is
// a height above the counter.
constexpr Vec3 kBoard{-1.5f, kCounterTop, kCounterZ};
constexpr Vec3 kKettle{-0.6f, kCounterTop, kCounterZ};
constexpr Vec3 kTray{0.2f, kCounterTop, kCounterZ};
constexpr Vec3 kOven{1.0f, kCounterTop, kCounterZ};
constexpr Color kCounter{0.3f, 0.27f, 0.22f, 1};
constexpr Color kWood{0.5f, 0.36f, 0.2f, 1};
constexpr Color kDough{0.93f, 0.84f, 0.66f, 1};
constexpr Color kBaked{0.78f, 0.5f, 0.2f, 1};
constexpr Color kSteel{0.55f, 0.56f, 0.58f, 1};
constexpr Color kEnamel{0.75f, 0.74f, 0.7f, 1};
constexpr Color kSkin{0.85f, 0.66f, 0.52f, 1};
constexpr Color kCan{0.1f, 0.45f, 0.85f, 1};
constexpr Color kOvenGlow{1.0f, 0.5f, 0.15f, 1};
constexpr Color kSteam{0.9f, 0.9f, 0.92f, 0.5f};
// Rows times columns must equal Pirozhok::kBatchSize (3 x 4 = 12); otherwise the grid is no longer
// centred on its surface.
constexpr int kPieRows = 3;
constexpr int kPieColumns = 4;
constexpr float kPieSpacing = 0.13f;
constexpr Vec3 kPieSize{0.1f, 0.04f, 0.07f};
// ---- the cut-scenes: drawn above the office view (0) and the monitor's rooms (1)
constexpr float kCutsceneDepth = 5.0f;
constexpr float kCutsceneFieldOfView = 50.0f;

// Places the camera before aiming it, since the direction depends on where it stands. The returned
// object is the camera's own, for callers that switch it separately from its cut-scene.
GameObject* shotCamera(eng::World& world, GameObject* parent, const std::string& name, Vec3 at, Vec3 lookAt, float depth) {
    GameObject* o = world.create(name, parent);
    o->transform.localPosition = at;
    o->transform.LookAt(lookAt);
    auto* c = o->AddComponent<eng::Camera>();
    // Higher depths draw later, over the office view and the monitor.
    c->depth = depth;
    c->fieldOfView = kCutsceneFieldOfView;
    return o;
}

// A sound that starts each time its cut-scene shows, and stops when it goes.
void cutsceneSound(eng::World& world, GameObject* cutscene, const std::string& clip, bool loop) {
    eng::AudioSource* s = kit::speaker(world, cutscene, clip + "Sound", clip);
    s->loop = loop;
    s->playOnAwake = true;
}

// Up and down by `lift` metres, over and over.
void bob(GameObject* o, const std::string& name, float seconds, float lift) {
    // The height is read once, so the object must already be in place: the clip's keys are
    // absolute heights and would pull it back if it were moved later.
    const float y = o->transform.localPosition.y;
    // A positive lift dips first and a negative one rises. A hand at 1.0 with lift 0.06 goes to
    // 0.94 halfway and back; the equal first and last keys keep the loop free of a jump.
    kit::playing(o, kit::clip(name, seconds, {{"", AnimProperty::PositionY, {{0, y}, {seconds / 2, y - lift}, {seconds, y}}}}, true));
}

Vec3 plus(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// Twelve pies in rows on a surface, all hidden: the batch shows them one by one.
std::vector<eng::Ref<GameObject>> pies(eng::World& world, GameObject* parent, const std::string& name, Vec3 centre, Color color) {
    std::vector<eng::Ref<GameObject>> out;
    for (int i = 0; i < Pirozhok::kBatchSize; ++i) {
        // Centres the columns on the surface: i % 4 gives 0 to 3, less 1.5 makes -1.5 to 1.5, or
        // -0.195 to 0.195 metres after spacing.
        const float col = static_cast<float>(i % kPieColumns) - (kPieColumns - 1) / 2.0f;
        // The integer division must come before the cast to give whole rows. Pie 5 is in row 5 / 4
        // = 1, less 1 is 0, so it lies on the middle line, at column offset -0.5.
        const float row = static_cast<float>(i / kPieColumns) - (kPieRows - 1) / 2.0f;
        // Raised by half a pie's height so that it rests on the surface. Rows are set 0.104 apart,
        // closer than the columns, as a pie is shallower than it is wide.
        GameObject* p = kit::mesh(world, parent, name + std::to_string(i), Primitive::Sphere,
                                  plus(centre, {col * kPieSpacing, kPieSize.y / 2, row * kPieSpacing * 0.8f}), kPieSize,
                                  kit::matte(color));
        p->SetActive(false);
        out.push_back(p);
    }
    return out;
}

void buildCounter(eng::World& world, GameObject* set) {
    kit::box(world, set, "counter", {-0.3f, kCounterTop / 2, kCounterZ}, {3.6f, kCounterTop, 0.5f}, kCounter);
    // The slab's centre is half its 0.04 thickness below kCounterTop, which puts its upper face
    // exactly at the height the anchors use.
    kit::box(world, set, "counterTop", {-0.3f, kCounterTop - 0.02f, kCounterZ}, {3.7f, 0.04f, 0.55f}, {0.45f, 0.43f, 0.4f, 1});
    kit::box(world, set, "shelf", {-0.9f, 1.75f, -2.35f}, {1.6f, 0.04f, 0.25f}, kWood);
    for (int i = 0; i < 4; ++i)
        kit::mesh(world, set, "jar" + std::to_string(i), Primitive::Cylinder, {-1.5f + 0.35f * static_cast<float>(i), 1.87f, -2.35f},
                  {0.1f, 0.1f, 0.1f}, kit::matte({0.5f + 0.1f * static_cast<float>(i % 2), 0.4f, 0.3f, 1}));
}

// ---- pies: the board, the moulding cut-scene, the tray, the oven and its cut-scene

void buildBoard(eng::World& world, GameObject* set, Pirozhok* kitchen) {
    kit::box(world, set, "board", plus(kBoard, {0, 0.015f, 0}), {0.6f, 0.03f, 0.4f}, kWood);
    // The board is 0.03 thick, so the dough starts at that height. These pies belong to the set,
    // not to the cut-scene, and don't vanish with it.
    kitchen->pirog = pies(world, set, "pirog", plus(kBoard, {0, 0.03f, 0}), kDough);

    GameObject* kt = world.create("ktLepka", set);
    shotCamera(world, kt, "cameraLepka", plus(kBoard, {0.0f, 0.7f, 0.75f}), plus(kBoard, {0, 0, -0.05f}), kCutsceneDepth);
    // One pass per hand: side mirrors the offset (x -0.2 and +0.2) and the 15 degree turn.
    for (float side : {-1.0f, 1.0f}) {
        GameObject* hand = kit::box(world, kt, side < 0 ? "handLeft" : "handRight", plus(kBoard, {side * 0.2f, 0.1f, 0.16f}),
                                    {0.07f, 0.04f, 0.13f}, kSkin, {0, side * 15.0f, 0});
        // Different periods, 0.5 and 0.6 seconds, keep the hands from moving as one; they fall
        // back into step every 3 seconds.
        bob(hand, side < 0 ? "kneadLeft" : "kneadRight", side < 0 ? 0.5f : 0.6f, 0.06f);
    }
    cutsceneSound(world, kt, "knead", true);
    // Hiding the root also takes its camera out of play, so the office view shows through.
    // KitchenLook hides it again at the Loading stage.
    kt->SetActive(false);
    kitchen->ktLepka = kt;
}

void buildTray(eng::World& world, GameObject* set, Pirozhok* kitchen, podnosInstance* tray) {
    GameObject* podnos = world.create("podnos", set);
    kit::box(world, podnos, "plate", plus(kTray, {0, 0.01f, 0}), {0.6f, 0.02f, 0.42f}, kSteel);
    // The baked pies go to the tray component, which KitchenLook asks to update once the batch has
    // gone into the stock. They are children of podnos, so hiding the tray hides them too.
    tray->pirogi = pies(world, podnos, "pirogi", plus(kTray, {0, 0.02f, 0}), kBaked);
    kitchen->podnos = podnos;
}

void buildOven(eng::World& world, GameObject* set, Pirozhok* kitchen) {
    GameObject* oven = world.create("oven", set);
    kit::box(world, oven, "body", plus(kOven, {0, 0.3f, 0}), {0.7f, 0.6f, 0.45f}, kEnamel);
    kit::box(world, oven, "window", plus(kOven, {0, 0.27f, 0.23f}), {0.45f, 0.28f, 0.01f}, {0.05f, 0.04f, 0.04f, 1});
    kit::box(world, oven, "handle", plus(kOven, {0, 0.48f, 0.25f}), {0.45f, 0.03f, 0.03f}, kSteel);
    // The glowing pane's front is at 0.2375 and the dark window's at 0.235, so the glow covers the
    // window instead of flickering against it.
    GameObject* light = kit::mesh(world, oven, "bakeLight", Primitive::Box, plus(kOven, {0, 0.27f, 0.235f}), {0.43f, 0.26f, 0.005f},
                                  kit::glowing(kOvenGlow, kOvenGlow));
    // A child of the pane, so one switch on bakeLight controls both the glow and the light it
    // casts.
    kit::light(world, light, "glow", {0, 0, 0.3f}, kOvenGlow, 0.8f, 2.0f);
    light->SetActive(false);
    kitchen->bakeLight = light;

    GameObject* kt = world.create("ktBake", set);
    shotCamera(world, kt, "cameraBake", plus(kOven, {-0.35f, 0.75f, 1.2f}), plus(kOven, {-0.4f, 0.2f, 0}), kCutsceneDepth);
    GameObject* peel = kit::box(world, kt, "peel", plus(kOven, {-0.45f, 0.12f, 0.35f}), {0.35f, 0.02f, 0.3f}, kWood);
    const float x = peel->transform.localPosition.x;
    // The peel slides from x = 0.55 to 1.0, the oven's centre, in 1.5 seconds and then holds for
    // one more. The clip isn't looped, so the peel stays in.
    kit::playing(peel, kit::clip("slideIn", 2.5f, {{"", AnimProperty::PositionX, {{0, x}, {1.5f, x + 0.45f}, {2.5f, x + 0.45f}}}}));
    cutsceneSound(world, kt, "oven", false);
    kt->SetActive(false);
    kitchen->ktBake = kt;
}

// ---- tea: the kettle with its steam, and its cut-scene

void buildKettle(eng::World& world, GameObject* set, Pirozhok* kitchen) {
    kit::mesh(world, set, "hob", Primitive::Cylinder, plus(kKettle, {0, 0.01f, 0}), {0.22f, 0.01f, 0.22f}, kit::matte({0.2f, 0.19f, 0.19f, 1}));
    GameObject* chainik = kit::mesh(world, set, "chainik", Primitive::Sphere, plus(kKettle, {0, 0.12f, 0}), {0.24f, 0.22f, 0.24f},
                                    kit::matte(kSteel));
    // Attached to the kettle so that the spout disappears with it when the kettle is off the hob.
    kit::mesh(world, chainik, "spout", Primitive::Cylinder, {0.55f, 0.2f, 0}, {0.15f, 0.5f, 0.15f}, kit::matte(kSteel), {0, 0, -55.0f});
    kitchen->chainik = chainik;

    GameObject* steam = world.create("parObj", set);
    for (int i = 0; i < 3; ++i) {
        GameObject* puff = kit::mesh(world, steam, "puff" + std::to_string(i), Primitive::Sphere,
                                     plus(kKettle, {0.12f, 0.3f + 0.08f * static_cast<float>(i), 0}), {0.08f, 0.08f, 0.08f},
                                     kit::glowing(kSteam, {0.3f, 0.3f, 0.32f, 1}));
        // Negative lift makes the puffs rise. Their periods of 0.8, 1.0 and 1.2 seconds keep them
        // out of step.
        bob(puff, "rise" + std::to_string(i), 0.8f + 0.2f * static_cast<float>(i), -0.08f);
    }
    steam->SetActive(false);
    kitchen->parObj = steam;

    GameObject* kt = world.create("ktChainik", set);
    // One depth above the pie shots, so the kettle wins if both are active. The camera is also
    // kept on its own, since KitchenLook switches it on at PuttingOn.
    GameObject* camera = shotCamera(world, kt, "cameraChai", plus(kKettle, {0.15f, 0.6f, 0.95f}), plus(kKettle, {0, 0.15f, 0}),
                                    kCutsceneDepth + 1);
    kitchen->cameraChai = camera;
    // While the kettle is off the hob, a hand fills it at the tap out of sight.
    GameObject* jug = kit::mesh(world, kt, "jug", Primitive::Cylinder, plus(kKettle, {0.3f, 0.25f, 0}), {0.1f, 0.12f, 0.1f},
                                kit::matte({0.3f, 0.5f, 0.7f, 0.8f}));
    bob(jug, "pour", 1.2f, 0.05f);
    cutsceneSound(world, kt, "kettle", false);
    kt->SetActive(false);
    kitchen->ktChainik = kt;
}

// ---- the energy drink: a can raised to the guard's mouth, then the empty can set down

void buildEnergyDrink(eng::World& world, GameObject* set, Pirozhok* kitchen) {
    constexpr Vec3 kEye{0.0f, 1.6f, 0.0f};
    constexpr Vec3 kFacingBack{0.0f, 1.3f, -2.0f};
    GameObject* kt = world.create("ktEnergy", set);
    // The highest depth, 7, so drinking covers the pie and kettle shots. KitchenLook shows both
    // the root and this camera, as either one being off would blank the shot.
    GameObject* camera = shotCamera(world, kt, "cameraEnergy", kEye, kFacingBack, kCutsceneDepth + 2);
    kitchen->cameraEnergy = camera;
    GameObject* can = kit::mesh(world, kt, "can", Primitive::Cylinder, {-0.14f, 1.36f, -0.42f}, {0.05f, 0.07f, 0.05f}, kit::matte(kCan));
    // Both tracks share the times 0, 0.6 and 1.2, so the can is highest when tilted furthest. The
    // 1.36 must match the height the can is built at, or it jumps on the first frame.
    kit::playing(can, kit::clip("gulp", 1.2f,
                                {{"", AnimProperty::RotationX, {{0, -20.0f}, {0.6f, -60.0f}, {1.2f, -20.0f}}},
                                 {"", AnimProperty::PositionY, {{0, 1.36f}, {0.6f, 1.44f}, {1.2f, 1.36f}}}},
                                true));
    cutsceneSound(world, kt, "drink", true);
    kt->SetActive(false);
    kitchen->ktEnergy = kt;

    // The closing shot: the empty can put down on the counter.
    GameObject* closing = world.create("camerastopEnergy", set);
    // Works out to (-1.2, 0.935, -2.08), by the board's right edge; the camera looks at this same
    // point from above and in front.
    const Vec3 emptyAt = plus(kBoard, {0.3f, 0.035f, 0.12f});
    // Kept outside ktEnergy so the closing shot can show after the drinking root is hidden.
    shotCamera(world, closing, "closingCamera", plus(emptyAt, {0.0f, 0.4f, 0.55f}), emptyAt, kCutsceneDepth + 2);
    kit::mesh(world, closing, "emptyCan", Primitive::Cylinder, emptyAt, {0.05f, 0.035f, 0.05f}, kit::matte(kCan), {0, 30.0f, 90.0f});
    closing->SetActive(false);
    kitchen->camerastopEnergy = closing;
}

} // namespace

void buildKitchenSet(eng::World& world, eng::GameObject* game, Pirozhok* kitchen, podnosInstance* tray) {
    // One parent for the whole corner, under the office's game object, so the corner is hidden or
    // shown along with it.
    GameObject* set = world.create("kitchenSet", game);
    buildCounter(world, set);
    buildBoard(world, set, kitchen);
    buildTray(world, set, kitchen, tray);
    buildOven(world, set, kitchen);
    buildKettle(world, set, kitchen);
    buildEnergyDrink(world, set, kitchen);
}

} // namespace scenes::office
