#include "scenes/office/OfficeYard.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/LevelColliders.h"
#include "scenes/kit/Lamps.h"
#include "scenes/kit/Meshes.h"

namespace scenes::office {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec3;

// ---- the yard's measurements (local to its origin; the office's back wall along -z)
constexpr float kWallHeight = 3.2f;
constexpr float kWallThickness = 0.4f;
constexpr float kBackWallHeight = 7.5f;  // the office building itself
constexpr float kGateWidth = 4.0f;
constexpr float kGroundDepth = 0.2f;
constexpr float kStartRowZ = -kYardHalf + 5.0f;
constexpr float kStartSpacing = 7.0f;
constexpr int kStarts = 3;
constexpr float kSpawnInside = 2.0f;  // the spawner stands this far in from the gate

// ---- colours: wet asphalt, grey block walls, the office's brick
constexpr Color kAsphalt{0.3f, 0.29f, 0.28f, 1};
constexpr Color kPaint{0.75f, 0.7f, 0.35f, 1};  // the painted lane the prowlers cross
constexpr Color kBlock{0.36f, 0.37f, 0.38f, 1};
constexpr Color kBrick{0.42f, 0.22f, 0.17f, 1};
constexpr Color kDoorPaint{0.2f, 0.28f, 0.3f, 1};
constexpr Color kLitWindow{0.9f, 0.78f, 0.5f, 1};
constexpr Color kDimWindow{0.5f, 0.5f, 0.5f, 1};
constexpr Color kDimmerWindow{0.25f, 0.25f, 0.25f, 1};
constexpr Color kGateIron{0.12f, 0.12f, 0.13f, 1};
constexpr Color kCrate{0.5f, 0.36f, 0.2f, 1};
constexpr Color kSkip{0.18f, 0.35f, 0.22f, 1};
constexpr Color kVan{0.75f, 0.76f, 0.78f, 1};
constexpr Color kGlass{0.08f, 0.1f, 0.13f, 1};
constexpr Color kConcrete{0.55f, 0.54f, 0.5f, 1};
constexpr Color kGateLamp{0.75f, 0.85f, 1.0f, 1};  // a cold floodlight over the gate

struct Solid {
    const char* name;
    Vec3 at;    // the middle of its foot
    Vec3 size;
    Color color;
    float yaw;
};

// Cover along both sides, clear of the lane from the gate to the back door so a prowler is
// seen all the way across.
constexpr Solid kObstacles[] = {
    {"crates0", {-15.0f, 0.0f, 8.0f}, {1.4f, 1.4f, 1.4f}, kCrate, 10.0f},
    {"crates1", {-16.6f, 0.0f, 8.6f}, {1.2f, 1.2f, 1.2f}, kCrate, -20.0f},
    {"crates2", {-15.6f, 1.4f, 8.2f}, {1.0f, 1.0f, 1.0f}, kCrate, 35.0f},
    {"skip", {-19.0f, 0.0f, -6.0f}, {2.2f, 1.5f, 4.0f}, kSkip, 0.0f},
    {"barrier0", {-6.0f, 0.0f, 14.0f}, {3.0f, 0.9f, 0.6f}, kConcrete, 15.0f},
    {"barrier1", {19.0f, 0.0f, 4.0f}, {0.6f, 0.9f, 3.0f}, kConcrete, 0.0f},
    {"pallets", {18.0f, 0.0f, -14.0f}, {1.2f, 0.6f, 1.2f}, kCrate, 25.0f},
    {"crates3", {20.0f, 0.0f, 14.0f}, {1.5f, 1.5f, 1.5f}, kCrate, -12.0f},
};

struct Lamp {
    const char* name;
    Vec3 at;
    float yaw;  // the arm reaches along the post's local +x
    kit::LampPost look;
};

// Few and far-reaching: the renderer lights a surface by the four lamps nearest the view.
const Lamp kLamps[] = {
    {"lampGate", {kYardGate.x - 3.5f, 0.0f, kYardHalf - 1.0f}, 0.0f, {6.0f, 1.4f, kGateLamp, 2.6f, 26.0f}},
    {"lampWest", {-12.0f, 0.0f, 2.0f}, 0.0f, {5.0f, 1.0f, {1.0f, 0.72f, 0.42f, 1}, 2.2f, 22.0f}},
    {"lampEast", {13.0f, 0.0f, -4.0f}, 180.0f, {5.0f, 1.0f, {1.0f, 0.72f, 0.42f, 1}, 2.2f, 22.0f}},
    {"lampDoor", {-2.5f, 0.0f, -kYardHalf + 0.6f}, -90.0f, {3.4f, 0.7f, {1.0f, 0.85f, 0.6f, 1}, 1.6f, 16.0f}},
};

GameObject* solid(eng::World& world, GameObject* level, const std::string& name, Vec3 foot, Vec3 size, Color color,
                  float yaw = 0.0f) {
    return kit::box(world, level, name, {foot.x, foot.y + size.y / 2, foot.z}, size, color, {0.0f, yaw, 0.0f});
}

void groundAndWalls(eng::World& world, GameObject* level) {
    const float span = 2 * kYardHalf + 2 * kWallThickness;
    kit::box(world, level, "ground", {0.0f, -kGroundDepth / 2, 0.0f}, {span, kGroundDepth, span}, kAsphalt);
    // The back door's building: the office's brick, taller than the fence.
    solid(world, level, "officeWall", {0.0f, 0.0f, -kYardHalf - kWallThickness / 2}, {span, kBackWallHeight, kWallThickness},
          kBrick);
    solid(world, level, "fenceWest", {-kYardHalf - kWallThickness / 2, 0.0f, 0.0f}, {kWallThickness, kWallHeight, span},
          kBlock);
    solid(world, level, "fenceEast", {kYardHalf + kWallThickness / 2, 0.0f, 0.0f}, {kWallThickness, kWallHeight, span},
          kBlock);
    // The far fence, broken by the gate.
    const float gateLeft = kYardGate.x - kGateWidth / 2, gateRight = kYardGate.x + kGateWidth / 2;
    const float far = kYardHalf + kWallThickness / 2;
    const float leftWidth = gateLeft + kYardHalf + kWallThickness;
    const float rightWidth = kYardHalf + kWallThickness - gateRight;
    solid(world, level, "fenceNorthLeft", {gateLeft - leftWidth / 2, 0.0f, far}, {leftWidth, kWallHeight, kWallThickness},
          kBlock);
    solid(world, level, "fenceNorthRight", {gateRight + rightWidth / 2, 0.0f, far},
          {rightWidth, kWallHeight, kWallThickness}, kBlock);
    // Outside the gate a short lane, walled, so the way in is the gate and nothing else.
    constexpr float kLane = 8.0f;
    solid(world, level, "laneWest", {gateLeft - kWallThickness / 2, 0.0f, far + kLane / 2},
          {kWallThickness, kWallHeight, kLane}, kBlock);
    solid(world, level, "laneEast", {gateRight + kWallThickness / 2, 0.0f, far + kLane / 2},
          {kWallThickness, kWallHeight, kLane}, kBlock);
    solid(world, level, "laneEnd", {kYardGate.x, 0.0f, far + kLane}, {kGateWidth + 2 * kWallThickness, kWallHeight, kWallThickness},
          kBlock);
    kit::box(world, level, "laneGround", {kYardGate.x, -kGroundDepth / 2, far + kLane / 2}, {kGateWidth, kGroundDepth, kLane},
             kAsphalt);
    for (const Solid& s : kObstacles) solid(world, level, s.name, s.at, s.size, s.color, s.yaw);
    // The van is one solid block; its windows are drawn on it.
    solid(world, level, "van", {-9.0f, 0.0f, -12.0f}, {2.0f, 2.2f, 5.0f}, kVan, 8.0f);
}

// What is only seen: the gate's open leaves, the back door and its windows, the painted lane.
void dressing(eng::World& world, GameObject* yard) {
    GameObject* look = world.create("dressing", yard);
    const float far = kYardHalf + kWallThickness / 2;
    for (int side = -1; side <= 1; side += 2) {
        const float hinge = kYardGate.x + static_cast<float>(side) * kGateWidth / 2;
        GameObject* leaf = world.create(side < 0 ? "gateLeafLeft" : "gateLeafRight", look);
        leaf->transform.localPosition = {hinge, 0.0f, far};
        leaf->transform.localRotation = eng::Quat::euler(0.0f, static_cast<float>(side) * 70.0f, 0.0f);
        for (int bar = 0; bar < 6; ++bar)
            kit::box(world, leaf, "bar" + std::to_string(bar),
                     {-static_cast<float>(side) * (0.15f + 0.34f * static_cast<float>(bar)), 1.2f, -0.3f}, {0.06f, 2.4f, 0.06f},
                     kGateIron);
        kit::box(world, leaf, "rail", {-static_cast<float>(side) * kGateWidth / 4, 2.3f, -0.3f}, {kGateWidth / 2, 0.08f, 0.08f},
                 kGateIron);
    }
    // The back door the guard comes out of, lit windows above it.
    const float wallFace = -kYardHalf + 0.02f;
    kit::box(world, look, "backDoor", {0.0f, 1.1f, wallFace}, {1.4f, 2.2f, 0.06f}, kDoorPaint);
    for (int i = 0; i < 5; ++i) {
        const float x = -16.0f + 8.0f * static_cast<float>(i);
        kit::mesh(world, look, "window" + std::to_string(i), eng::Primitive::Box, {x, 4.8f, wallFace}, {2.0f, 1.3f, 0.06f},
                  kit::glowing(kLitWindow, kLitWindow * (i % 2 ? kDimWindow : kDimmerWindow)));
    }
    // A yellow lane from the gate towards the door: where they come from is plain at a glance.
    constexpr int kDashes = 9;
    const Vec3 from = kYardGate, to{0.0f, 0.0f, kStartRowZ + 3.0f};
    const float yaw = std::atan2(from.x - to.x, from.z - to.z) * eng::kRad2Deg;
    for (int i = 0; i < kDashes; ++i) {
        const float u = (static_cast<float>(i) + 0.5f) / kDashes;
        const Vec3 p = from * (1.0f - u) + to * u;
        kit::box(world, look, "lane" + std::to_string(i), {p.x, 0.01f, p.z}, {0.25f, 0.02f, 2.2f}, kPaint, {0.0f, yaw, 0.0f});
    }
    kit::box(world, look, "vanWindows", {-9.0f, 1.6f, -12.0f}, {2.04f, 0.6f, 2.0f}, kGlass, {0.0f, 8.0f, 0.0f});
}

} // namespace

OfficeYard buildYard(eng::World& world) {
    OfficeYard out;
    out.root = world.create("yard");
    out.root->transform.localPosition = kYardOrigin;
    GameObject* level = world.create("level", out.root);
    groundAndWalls(world, level);
    eng::LevelColliders::build(level);
    // Made now, so the mesh is cut as the scene is built and not in the frame the first
    // prowler comes through the gate.
    world.service<eng::NavWorld>();
    dressing(world, out.root);
    for (const Lamp& l : kLamps) kit::lampPost(world, out.root, l.name, l.at, l.look, l.yaw);

    // Side by side before the back door, each facing straight into the yard: the gate lies
    // ahead and off to the right, a turn to find.
    for (int i = 0; i < kStarts; ++i) {
        GameObject* marker = world.create("startPosition" + std::to_string(i), out.root);
        marker->transform.localPosition = {kStartSpacing * static_cast<float>(i - 1), 0.05f, kStartRowZ};
        out.startPosition.push_back(marker);
    }
    out.spawnerPoint = world.create("spawnerPoint", out.root);
    out.spawnerPoint->transform.localPosition = kYardGate - Vec3{0.0f, 0.0f, kSpawnInside};
    return out;
}

} // namespace scenes::office
