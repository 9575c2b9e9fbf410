/*
 * Builds what lies outside the building: ground, road and path, the bus stop, street lamps, a
 * parked car and the facade. All of it goes under one street object that stays at the origin, so
 * the ground and facade use scene coordinates, while the stop, the lamps and the car are moved as
 * objects and their parts measured from them. The flat surfaces are thin boxes stacked by small
 * height differences, and those heights decide which one shows on top.
 */
#include "scenes/firstnight/FirstNightAreas.h"

#include <string>

#include "engine/core/World.h"
#include "scenes/firstnight/FirstNightLayout.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/look/Palette.h"

namespace scenes::firstnight {
namespace {

using eng::Color;
using eng::Primitive;
using eng::Vec3;

// ---- scene values
constexpr float kGroundHalf = 80.0f;  // the ground reaches past the fog
constexpr float kPathHalfWidth = 1.6f;
constexpr float kFacadeHalfWidth = 22.0f;
constexpr float kFacadeHeight = 13.0f;
constexpr float kLampSpacing = 14.0f;  // street lamps along the path, both sides
constexpr float kLampHeight = 4.2f;
constexpr float kLampOffset = 2.6f;  // from the path's middle
constexpr float kLampIntensity = 1.1f;
constexpr float kLampRange = 11.0f;
constexpr float kCanopyIntensity = 1.3f;
constexpr float kWindowRows = 3;
constexpr int kWindowsPerSide = 5;
constexpr Color kAsphalt{0.06f, 0.06f, 0.065f, 1};
constexpr Color kStripe{0.55f, 0.55f, 0.5f, 1};
constexpr Color kPaving{0.17f, 0.17f, 0.18f, 1};
constexpr Color kGrass{0.04f, 0.07f, 0.045f, 1};
constexpr Color kBrick{0.2f, 0.15f, 0.13f, 1};
constexpr Color kMetal{0.25f, 0.26f, 0.28f, 1};
constexpr Color kDarkGlass{0.04f, 0.05f, 0.08f, 1};
constexpr Color kMoon{0.07f, 0.09f, 0.15f, 1};      // emission of windows onto the night
constexpr Color kLitWindow{0.45f, 0.36f, 0.2f, 1};  // one office still has its lamp on
constexpr Color kCar{0.16f, 0.05f, 0.05f, 1};
constexpr Color kHedge{0.03f, 0.08f, 0.04f, 1};
constexpr Color kStreetLamp{1.0f, 0.72f, 0.42f, 1};  // sodium orange

void ground(eng::World& w, eng::GameObject* level) {
    kit::box(w, level, "ground", {0.0f, -kFloorThickness / 2, 0.0f},
             {2 * kGroundHalf, kFloorThickness, 2 * kGroundHalf}, kGrass);
    // The road's middle is z -42 and its depth 8. kRoadNear is the larger z, being nearer the
    // building, so the subtraction has to be this way round to stay positive.
    const float roadMid = (kRoadNear + kRoadFar) / 2;
    const float roadDepth = kRoadNear - kRoadFar;
    // The road's top is at 0.01; the stripes reach 0.0145 and the crossing 0.0165. Keep that order
    // when changing heights, or the surfaces flicker or hide one another.
    kit::box(w, level, "road", {0.0f, 0.005f, roadMid}, {2 * kGroundHalf, 0.01f, roadDepth}, kAsphalt);
    // Stripes are 3 m long at 6 m steps, from x -36 to 36. Adding 6 to i makes the names run from
    // 0 to 12.
    for (int i = -6; i <= 6; ++i)
        kit::box(w, level, "roadStripe" + std::to_string(i + 6), {static_cast<float>(i) * 6.0f, 0.012f, roadMid},
                 {3.0f, 0.005f, 0.18f}, kStripe);
    // A zebra crossing where the path meets the road, so the way over reads at a glance.
    for (int i = 0; i < 5; ++i)
        kit::box(w, level, "crossing" + std::to_string(i),
                 {0.0f, 0.014f, kRoadFar + 0.8f + static_cast<float>(i) * 1.6f}, {2 * kPathHalfWidth, 0.005f, 0.7f},
                 kStripe);
    // The far pavement starts 6 m behind the spawn point, so it covers z -70 to -46 and the guard
    // has paving under him from the start.
    const float farPath = kSpawnZ - 6.0f;
    kit::box(w, level, "pavementFar", {0.0f, 0.01f, (farPath + kRoadFar) / 2},
             {2 * kGroundHalf, 0.02f, kRoadFar - farPath}, kPaving);
    kit::box(w, level, "path", {0.0f, 0.01f, (kRoadNear + kFacadeZ) / 2},
             {2 * kPathHalfWidth, 0.02f, kFacadeZ - kRoadNear}, kPaving);
    // The hedges run from z -36 to -6, short of the path at both ends: 2 m clear at the road and 6
    // m at the building. Their inner sides are at x 1.8, just off the path's edge at 1.6.
    for (int side = -1; side <= 1; side += 2)
        kit::box(w, level, side < 0 ? "hedgeLeft" : "hedgeRight",
                 {static_cast<float>(side) * (kPathHalfWidth + 0.6f), 0.45f, (kRoadNear + kFacadeZ) / 2 - 2.0f},
                 {0.8f, 0.9f, kFacadeZ - kRoadNear - 8.0f}, kHedge);
}

void busStop(eng::World& w, eng::GameObject* level) {
    eng::GameObject* stop = w.create("busStop", level);
    // Beside the spawn point and 1.5 m behind it. The back panel is at negative local z, so the
    // shelter opens towards the road.
    stop->transform.localPosition = {3.4f, 0.0f, kSpawnZ - 1.5f};
    kit::box(w, stop, "roof", {0.0f, 2.5f, 0.0f}, {3.0f, 0.08f, 1.4f}, kMetal);
    kit::box(w, stop, "back", {0.0f, 1.25f, -0.65f}, {3.0f, 2.5f, 0.05f}, kDarkGlass);
    kit::box(w, stop, "bench", {0.0f, 0.45f, -0.4f}, {2.2f, 0.08f, 0.4f}, kMetal);
    kit::mesh(w, stop, "timetable", Primitive::Box, {-1.3f, 1.4f, -0.6f}, {0.5f, 0.8f, 0.04f},
              kit::glowing({0.8f, 0.85f, 0.9f, 1}, {0.35f, 0.38f, 0.4f, 1}));
    kit::light(w, stop, "shelterLight", {0.0f, 2.3f, 0.0f}, look::palette::kLampCold, 0.5f, 5.0f);
}

void streetLamps(eng::World& w, eng::GameObject* level) {
    int n = 0;
    // Gives four lamps, the first at z -55 and the last at -13; the next step would reach 1, past
    // the limit of -4.
    for (float z = kSpawnZ + 9.0f; z < kFacadeZ - 4.0f; z += kLampSpacing) {
        // Even lamps stand left, odd ones right. This reads n before the name below increments it;
        // swapping the two would swap the sides.
        const float side = n % 2 == 0 ? -1.0f : 1.0f;
        eng::GameObject* lamp = w.create("streetLamp" + std::to_string(n++), level);
        lamp->transform.localPosition = {side * kLampOffset, 0.0f, z};
        kit::mesh(w, lamp, "pole", Primitive::Cylinder, {0.0f, kLampHeight / 2, 0.0f}, {0.14f, kLampHeight / 2, 0.14f},
                  kit::matte(kMetal));
        // Minus side turns the arm inwards, so head and light hang towards the path from either
        // side.
        kit::mesh(w, lamp, "head", Primitive::Box, {-side * 0.35f, kLampHeight, 0.0f}, {0.8f, 0.12f, 0.3f},
                  kit::glowing(kStreetLamp, kStreetLamp));
        kit::light(w, lamp, "light", {-side * 0.45f, kLampHeight - 0.3f, 0.0f}, kStreetLamp, kLampIntensity,
                   kLampRange);
    }
}

void parkedCar(eng::World& w, eng::GameObject* level) {
    eng::GameObject* car = w.create("parkedCar", level);
    car->transform.localPosition = {-7.0f, 0.0f, kRoadNear - 1.6f};
    kit::box(w, car, "body", {0.0f, 0.6f, 0.0f}, {4.2f, 0.8f, 1.8f}, kCar);
    kit::box(w, car, "cabin", {-0.3f, 1.25f, 0.0f}, {2.2f, 0.6f, 1.6f}, kDarkGlass);
    // i < 2 picks the end of the car and i % 2 the side, giving four corners. The 90 degree turn
    // about x lays the cylinder's axis across the car, and a centre at 0.32 rests the wheel on the
    // ground.
    for (int i = 0; i < 4; ++i)
        kit::mesh(w, car, "wheel" + std::to_string(i), Primitive::Cylinder,
                  {i < 2 ? -1.3f : 1.3f, 0.32f, i % 2 == 0 ? -0.85f : 0.85f}, {0.64f, 0.12f, 0.64f},
                  kit::matte({0.03f, 0.03f, 0.03f, 1}), {90.0f, 0.0f, 0.0f});
}

// The building's face: brick, dark windows with one still lit, and the lit porch the path
// leads to.
void facade(eng::World& w, eng::GameObject* level) {
    eng::GameObject* face = w.create("facade", level);
    wallAcross(w, face, "wall", kFacadeZ, {kFacadeHalfWidth, kFacadeHeight, kEntranceHalfWidth, kEntranceHeight},
               kBrick);
    int n = 0;
    for (int row = 0; row < kWindowRows; ++row)
        for (int i = 0; i < 2 * kWindowsPerSide; ++i) {
            // Slots run -5 to -1 and then 1 to 5. Skipping 0 keeps the column over the entrance
            // free for canopy and sign: i 4 gives -1, i 5 gives 1.
            const int slot = i < kWindowsPerSide ? i - kWindowsPerSide : i - kWindowsPerSide + 1;
            // Matches one window of the thirty: middle row, x 10.8, y 7.4.
            const bool lit = row == 1 && slot == 3;
            kit::mesh(w, face, "window" + std::to_string(n++), Primitive::Box,
                      {static_cast<float>(slot) * 3.6f, 4.2f + static_cast<float>(row) * 3.2f, kFacadeZ - 0.12f},
                      {1.8f, 1.5f, 0.05f}, kit::glowing(kDarkGlass, lit ? kLitWindow : kMoon));
        }
    kit::box(w, face, "canopy", {0.0f, kEntranceHeight + 0.35f, kFacadeZ - 1.0f}, {4.4f, 0.12f, 2.0f}, kMetal);
    kit::mesh(w, face, "signBoard", Primitive::Box, {0.0f, kEntranceHeight + 0.95f, kFacadeZ - 0.14f},
              {3.2f, 0.6f, 0.06f}, kit::glowing({0.75f, 0.78f, 0.8f, 1}, {0.3f, 0.32f, 0.36f, 1}));
    kit::mesh(w, face, "doorFrame", Primitive::Box, {0.0f, kEntranceHeight + 0.05f, kFacadeZ - 0.12f},
              {2 * kEntranceHalfWidth + 0.2f, 0.1f, 0.1f}, kit::matte(kMetal));
    // Hangs at y 2.8, under the canopy's underside at 2.99, so it lights the doorstep.
    kit::light(w, face, "porchLight", {0.0f, kEntranceHeight + 0.1f, kFacadeZ - 1.2f}, look::palette::kLampWarm,
               kCanopyIntensity, 8.0f);
}

} // namespace

// The street object is left unmoved because ground and facade place their parts by the layout's z
// values; shifting it would part the street from the building.
void buildStreet(eng::World& world, const FirstNightRoots& roots) {
    eng::GameObject* street = world.create("street", roots.level);
    ground(world, street);
    busStop(world, street);
    streetLamps(world, street);
    parkedCar(world, street);
    facade(world, street);
}

} // namespace scenes::firstnight
