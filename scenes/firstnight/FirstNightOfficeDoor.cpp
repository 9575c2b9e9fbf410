/*
 * Closes the far end of the walk with a solid wall dressed as the office door, and puts a trigger
 * in front of it that carries the office's scene index. The door has no opening behind it: the way
 * on is the scene change, not a passage. The dressing is placed relative to a door object at the
 * corridor's end, while the trigger is placed in scene coordinates.
 */
#include "scenes/firstnight/FirstNightAreas.h"

#include "engine/core/World.h"
#include "game/SceneIds.h"
#include "game/menu/LoadLevelTrig.h"
#include "scenes/firstnight/FirstNightLayout.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/look/Palette.h"

namespace scenes::firstnight {
namespace {

using eng::Color;
using eng::Primitive;

// ---- scene values
constexpr float kDoorHalfWidth = 0.6f;
constexpr float kDoorHeight = 2.2f;
constexpr float kZoneDepth = 1.0f;
constexpr Color kDoor{0.16f, 0.12f, 0.09f, 1};
constexpr Color kMetal{0.35f, 0.36f, 0.38f, 1};
constexpr Color kPlate{0.8f, 0.75f, 0.55f, 1};
constexpr Color kMonitorGlow{0.2f, 0.35f, 0.3f, 1};  // the office's screens through the door's window

} // namespace

// The security office's door ends the way: a plate, a lamp over it, the monitors' glow
// through its window, and the step that starts the night.
void buildOfficeDoor(eng::World& world, const FirstNightRoots& roots) {
    eng::GameObject* d = world.create("officeDoor", roots.level);
    // Children are measured from here, and negative z points back towards the guard. The end
    // wall's near face falls at local z 0, which is 112 in the scene.
    d->transform.localPosition = {0.0f, 0.0f, kOfficeDoorZ};
    kit::box(world, d, "endWall", {0.0f, kCorridorHeight / 2, 0.1f},
             {2 * kCorridorHalfWidth, kCorridorHeight, kWallThickness}, kCorridorWall);
    kit::box(world, d, "door", {0.0f, kDoorHeight / 2, -0.02f}, {2 * kDoorHalfWidth, kDoorHeight, 0.06f}, kDoor);
    kit::box(world, d, "frame", {0.0f, kDoorHeight + 0.05f, -0.03f}, {2 * kDoorHalfWidth + 0.12f, 0.1f, 0.08f}, kMetal);
    // The door's front face is at local z -0.05, and window and plate fill -0.07 to -0.05, so they
    // lie on the door and stay visible.
    kit::mesh(world, d, "window", Primitive::Box, {0.0f, 1.55f, -0.06f}, {0.45f, 0.35f, 0.02f},
              kit::glowing({0.05f, 0.08f, 0.07f, 1}, kMonitorGlow));
    kit::mesh(world, d, "plate", Primitive::Box, {0.0f, 1.15f, -0.06f}, {0.5f, 0.14f, 0.02f},
              kit::glowing(kPlate, {0.25f, 0.22f, 0.12f, 1}));
    kit::mesh(world, d, "handle", Primitive::Sphere, {0.45f, 1.0f, -0.08f}, {0.08f, 0.08f, 0.08f}, kit::matte(kMetal));
    kit::mesh(world, d, "lampFixture", Primitive::Box, {0.0f, kCorridorHeight - 0.03f, -0.8f}, {0.5f, 0.05f, 0.3f},
              kit::glowing(look::palette::kLampWarm, {0.45f, 0.38f, 0.25f, 1}));
    kit::light(world, d, "lamp", {0.0f, kCorridorHeight - 0.3f, -0.9f}, look::palette::kLampWarm, 0.9f, 6.0f);

    // Spans z 110.1 to 111.1, ending 0.9 m short of the wall, so the guard is inside it before the
    // wall can stop him.
    zoneAcross(world, roots.zones, "LoadLevelTrig", kLoadZone, kZoneDepth, kCorridorHalfWidth)
        ->AddComponent<LoadLevelTrig>()
        ->sceneIndex = scene::kOffice.index;
}

} // namespace scenes::firstnight
