/*
 * Builds the stretch from the street door to the first corridor: a low porch, a glass wall with an
 * open doorway, the lobby room and its furniture. These static parts are gathered under one lobby
 * object and placed in scene coordinates, since none of their parents is moved. The street door is
 * separate, because its panel, its sound and its trigger belong under three different roots. Panel
 * and sound start inactive and are both listed in one trigger zone inside the porch.
 */
#include "scenes/firstnight/FirstNightAreas.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/ambient/otcr.h"
#include "scenes/firstnight/FirstNightLayout.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/Palette.h"

namespace scenes::firstnight {
namespace {

using eng::Color;
using eng::Primitive;
using eng::Vec3;

// ---- scene values
constexpr float kPorchHalfWidth = 2.5f;
// The lobby runs from z 4 to 28, so its middle is 16 and its depth 24; floor, ceiling and side
// walls share these two values.
constexpr float kLobbyMid = (kInnerDoorsZ + kLobbyEnd) / 2;
constexpr float kLobbyDepth = kLobbyEnd - kInnerDoorsZ;
constexpr float kLampIntensity = 1.0f;
constexpr float kLampRange = 10.0f;
constexpr float kShutVolume = 0.9f;
constexpr Color kWall{0.27f, 0.23f, 0.2f, 1};  // the lobby's camera shows the same warm grey
constexpr Color kTiles{0.16f, 0.15f, 0.14f, 1};
constexpr Color kCeiling{0.14f, 0.14f, 0.14f, 1};
constexpr Color kWood{0.26f, 0.17f, 0.1f, 1};
constexpr Color kCloth{0.18f, 0.2f, 0.26f, 1};
constexpr Color kMetal{0.3f, 0.31f, 0.33f, 1};
constexpr Color kDoorGlass{0.05f, 0.07f, 0.12f, 1};
constexpr Color kMoon{0.12f, 0.16f, 0.26f, 1};
constexpr Color kStreetDoor{0.12f, 0.13f, 0.15f, 1};

// depth is 4, and depth / 2 doubles as the z of the porch's middle; that holds because kFacadeZ is
// 0. If the facade moves, the centres need kFacadeZ added.
void porch(eng::World& w, eng::GameObject* level) {
    eng::GameObject* p = w.create("porch", level);
    const float depth = kInnerDoorsZ - kFacadeZ;
    kit::box(w, p, "floor", {0.0f, -kFloorThickness / 2, depth / 2}, {2 * kPorchHalfWidth, kFloorThickness, depth},
             kTiles);
    kit::box(w, p, "mat", {0.0f, 0.01f, depth / 2}, {2.0f, 0.02f, 2.4f}, {0.12f, 0.08f, 0.08f, 1});
    kit::box(w, p, "ceiling", {0.0f, kEntranceHeight + 0.05f, depth / 2}, {2 * kPorchHalfWidth, 0.1f, depth}, kCeiling);
    for (int side = -1; side <= 1; side += 2)
        kit::box(w, p, side < 0 ? "wallLeft" : "wallRight",
                 {static_cast<float>(side) * kPorchHalfWidth, kEntranceHeight / 2, depth / 2},
                 {kWallThickness, kEntranceHeight, depth}, kWall);
}

// The glass wall between the porch and the lobby, open in the middle.
void innerDoors(eng::World& w, eng::GameObject* level) {
    // The doorway is 3 m wide in a 16 m wall. The leaves stand at x 1.55 either side, just outside
    // the opening's edge at 1.5, and run from z 4.05 to 5.35 into the lobby.
    eng::GameObject* d = w.create("innerDoors", level);
    wallAcross(w, d, "wall", kInnerDoorsZ, {kLobbyHalfWidth, kLobbyHeight, kEntranceHalfWidth, kEntranceHeight}, kWall);
    // Glass leaves folded back against the wall: the way in stays open.
    for (int side = -1; side <= 1; side += 2)
        kit::mesh(w, d, side < 0 ? "leafLeft" : "leafRight", Primitive::Box,
                  {static_cast<float>(side) * (kEntranceHalfWidth + 0.05f), 1.2f, kInnerDoorsZ + 0.7f},
                  {0.05f, 2.4f, 1.3f}, kit::glowing(kDoorGlass, kMoon));
}

void room(eng::World& w, eng::GameObject* level) {
    eng::GameObject* r = w.create("lobbyRoom", level);
    kit::box(w, r, "floor", {0.0f, -kFloorThickness / 2, kLobbyMid},
             {2 * kLobbyHalfWidth, kFloorThickness, kLobbyDepth}, kTiles);
    kit::box(w, r, "ceiling", {0.0f, kLobbyHeight + 0.05f, kLobbyMid}, {2 * kLobbyHalfWidth, 0.1f, kLobbyDepth},
             kCeiling);
    for (int side = -1; side <= 1; side += 2)
        kit::box(w, r, side < 0 ? "wallLeft" : "wallRight",
                 {static_cast<float>(side) * kLobbyHalfWidth, kLobbyHeight / 2, kLobbyMid},
                 {kWallThickness, kLobbyHeight, kLobbyDepth}, kWall);
    // The opening takes the corridor's width and height, not the entrance's, so the 4 m high lobby
    // narrows to the 2.8 by 3 m corridor behind it.
    wallAcross(w, r, "back", kLobbyEnd, {kLobbyHalfWidth, kLobbyHeight, kCorridorHalfWidth, kCorridorHeight}, kWall);
    for (int i = 0; i < 3; ++i) {
        // Lamps land at z 8, 16 and 24: 4 m from either end and 8 m apart, which lights the 24 m
        // room evenly. The 8 is fixed, so a longer lobby needs more lamps or a wider step.
        const float z = kInnerDoorsZ + 4.0f + static_cast<float>(i) * 8.0f;
        kit::mesh(w, r, "lampFixture" + std::to_string(i), Primitive::Box, {0.0f, kLobbyHeight - 0.03f, z},
                  {1.2f, 0.05f, 0.4f}, kit::glowing(look::palette::kLampCold, {0.35f, 0.38f, 0.42f, 1}));
        // The light hangs 0.3 below the ceiling, under its fixture, so that the fixture's box does
        // not enclose it.
        kit::light(w, r, "lamp" + std::to_string(i), {0.0f, kLobbyHeight - 0.3f, z}, {0.8f, 0.85f, 1.0f},
                   kLampIntensity, kLampRange);
    }
}

// The reception the night guard passes: nobody at the desk, a sofa for visitors, a plant,
// a board of notices, a map of the floor.
void furniture(eng::World& w, eng::GameObject* level) {
    // Nearly all positions here are plain scene coordinates fitted by hand to the lobby's present
    // size; the floor map alone follows a layout constant. Changing the lobby's width or length
    // means moving the pieces too.
    eng::GameObject* f = w.create("lobbyFurniture", level);
    kit::box(w, f, "desk", {-4.2f, 0.55f, 14.0f}, {1.0f, 1.1f, 3.4f}, kWood);
    kit::box(w, f, "deskTop", {-4.25f, 1.12f, 14.0f}, {1.2f, 0.05f, 3.5f}, {0.35f, 0.3f, 0.28f, 1});
    kit::mesh(w, f, "deskLamp", Primitive::Cylinder, {-4.4f, 1.35f, 13.0f}, {0.28f, 0.1f, 0.28f},
              kit::glowing({0.15f, 0.3f, 0.18f, 1}, {0.1f, 0.2f, 0.12f, 1}));
    kit::mesh(w, f, "deskLampStem", Primitive::Cylinder, {-4.4f, 1.22f, 13.0f}, {0.04f, 0.1f, 0.04f},
              kit::matte(kMetal));
    kit::box(w, f, "deskScreen", {-4.5f, 1.38f, 14.8f}, {0.05f, 0.4f, 0.6f}, {0.05f, 0.05f, 0.06f, 1});
    kit::box(w, f, "chair", {-5.2f, 0.45f, 14.0f}, {0.6f, 0.9f, 0.6f}, {0.08f, 0.08f, 0.09f, 1});
    kit::box(w, f, "sofa", {6.9f, 0.3f, 12.0f}, {0.9f, 0.6f, 3.0f}, kCloth);
    kit::box(w, f, "sofaBack", {7.5f, 0.7f, 12.0f}, {0.2f, 0.8f, 3.0f}, kCloth);
    kit::box(w, f, "table", {5.4f, 0.25f, 12.0f}, {1.0f, 0.5f, 1.6f}, kWood);
    kit::mesh(w, f, "pot", Primitive::Cylinder, {6.8f, 0.3f, 26.6f}, {0.5f, 0.3f, 0.5f},
              kit::matte({0.3f, 0.15f, 0.1f, 1}));
    kit::mesh(w, f, "plant", Primitive::Sphere, {6.8f, 1.1f, 26.6f}, {1.0f, 1.1f, 1.0f},
              kit::matte({0.08f, 0.16f, 0.08f, 1}));
    kit::mesh(w, f, "pot2", Primitive::Cylinder, {-6.8f, 0.3f, 26.6f}, {0.5f, 0.3f, 0.5f},
              kit::matte({0.3f, 0.15f, 0.1f, 1}));
    kit::mesh(w, f, "plant2", Primitive::Sphere, {-6.8f, 1.1f, 26.6f}, {1.0f, 1.1f, 1.0f},
              kit::matte({0.08f, 0.16f, 0.08f, 1}));
    // The side wall's inner face is at x 7.9, half a wall thickness in from 8. The board fills
    // 7.86 to 7.90 against it, and the notices fill 7.84 to 7.86 on the board's front.
    kit::box(w, f, "noticeBoard", {7.88f, 1.7f, 20.0f}, {0.04f, 1.0f, 1.6f}, {0.36f, 0.27f, 0.17f, 1});
    for (int i = 0; i < 4; ++i)
        kit::box(w, f, "notice" + std::to_string(i),
                 {7.85f, 1.55f + 0.3f * static_cast<float>(i % 2), 19.5f + 0.35f * static_cast<float>(i)},
                 {0.02f, 0.28f, 0.22f}, look::palette::kPaper);
    // The back wall's near face is at z 27.9, and the map ends at 27.88, just clear of it. Its x
    // range, -3.8 to -2.2, keeps it beside the corridor opening, which starts at -1.4.
    kit::mesh(w, f, "floorMap", Primitive::Box, {-3.0f, 1.8f, kLobbyEnd - 0.14f}, {1.6f, 1.1f, 0.04f},
              kit::glowing({0.2f, 0.3f, 0.25f, 1}, {0.06f, 0.1f, 0.08f, 1}));
    // The pair leaves a gap from x -0.95 to 0.95, 1.9 m in all, on the straight line the guard
    // walks.
    kit::box(w, f, "turnstileLeft", {-1.1f, 0.5f, 24.0f}, {0.3f, 1.0f, 1.0f}, kMetal);
    kit::box(w, f, "turnstileRight", {1.1f, 0.5f, 24.0f}, {0.3f, 1.0f, 1.0f}, kMetal);
}

// Stepping in, the street door swings shut behind the guard: a door panel and its slam.
void streetDoorShuts(eng::World& w, const FirstNightRoots& roots) {
    // The panel has exactly the entrance's width and height, so once active it fills the opening
    // in the facade.
    eng::GameObject* shut = kit::box(w, roots.level, "streetDoor", {0.0f, kEntranceHeight / 2, kFacadeZ + 0.02f},
                                     {2 * kEntranceHalfWidth, kEntranceHeight, 0.08f}, kStreetDoor);
    shut->SetActive(false);
    eng::AudioSource* slam = kit::speaker(w, roots.props, "streetDoorSlam", "door");
    slam->playOnAwake = true;
    // Fully positional, and placed in the doorway below, so the slam is heard from behind the
    // guard as he walks on.
    slam->spatialBlend = 1.0f;
    slam->volume = kShutVolume;
    slam->gameObject()->transform.localPosition = {0.0f, 1.5f, kFacadeZ};
    slam->gameObject()->SetActive(false);
    // The zone covers z 1.9 to 2.5, well past the panel at z 0.02, so the door does not appear on
    // top of the guard. It is as wide as the porch, which leaves no way round it.
    auto* zone = zoneAcross(w, roots.zones, "streetDoorZone", kPorchZone, 0.6f, kPorchHalfWidth)->AddComponent<otcr>();
    zone->obj = {shut, slam->gameObject()};
}

} // namespace

// The first four builders only need a parent in the level, while the door also needs the zones and
// props roots, hence the full set of roots.
void buildLobby(eng::World& world, const FirstNightRoots& roots) {
    eng::GameObject* lobby = world.create("lobby", roots.level);
    porch(world, lobby);
    innerDoors(world, lobby);
    room(world, lobby);
    furniture(world, lobby);
    streetDoorShuts(world, roots);
}

} // namespace scenes::firstnight
