/*
 * Assembles the whole scene: air, three root objects, the walker, then each area in turn. It also
 * supplies the two shapes the areas share, a trigger box and a wall with a doorway, both centred
 * on x 0.
 */
#include "scenes/firstnight/FirstNightScene.h"

#include "engine/core/World.h"
#include "scenes/firstnight/FirstNightLayout.h"
#include "scenes/kit/Meshes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LevelColliders.h"
#include "scenes/firstnight/FirstNightAreas.h"
#include "scenes/look/Atmosphere.h"

namespace scenes {
namespace firstnight {
namespace {

// ---- scene values
constexpr float kZoneHeight = 3.0f;
constexpr look::Atmosphere kNightAir{{0.045f, 0.05f, 0.07f, 1}, true, {0.015f, 0.02f, 0.04f, 1}, 14.0f, 95.0f};

} // namespace

// The object sits at half the zone's height, so its box reaches from the floor to 3 m. The caller
// adds the behaviour to the returned object.
eng::GameObject* zoneAcross(eng::World& world, eng::GameObject* parent, const char* name, float z, float depth,
                            float halfWidth) {
    eng::GameObject* zone = world.create(name, parent);
    zone->transform.localPosition = {0.0f, kZoneHeight / 2, z};
    auto* box = zone->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->size = {2 * halfWidth, kZoneHeight, depth};
    return zone;
}

// Two side panels and a lintel leave the doorway free. For the facade (22, 13, 1.5, 2.7) each side
// is 20.5 wide, centred at x 11.75, and the lintel is 10.3 high. The doorway must be smaller than
// the wall, or panel sizes drop to zero or below.
eng::GameObject* wallAcross(eng::World& world, eng::GameObject* parent, const std::string& name, float z,
                            const Doorway& shape, eng::Color color) {
    eng::GameObject* wall = world.create(name, parent);
    const float sideWidth = shape.halfWidth - shape.doorHalfWidth;
    for (int side = -1; side <= 1; side += 2)
        kit::box(world, wall, side < 0 ? "left" : "right",
                 {static_cast<float>(side) * (shape.doorHalfWidth + sideWidth / 2), shape.height / 2, z},
                 {sideWidth, shape.height, kWallThickness}, color);
    kit::box(world, wall, "overDoor", {0.0f, (shape.height + shape.doorHeight) / 2, z},
             {2 * shape.doorHalfWidth, shape.height - shape.doorHeight, kWallThickness}, color);
    return wall;
}

} // namespace firstnight

void buildFirstNight(eng::World& world) {
    using namespace firstnight;
    look::applyAtmosphere(world, kNightAir);
    FirstNightRoots roots;
    roots.level = world.create("level");
    roots.zones = world.create("zones");
    roots.props = world.create("props");
    // The walker comes before the corridor, which needs its camera.
    eng::Camera* view = buildWalker(world, nullptr);
    buildStreet(world, roots);
    buildLobby(world, roots);
    buildCorridor(world, roots, view);
    buildKitchenTray(world, roots);
    buildOfficeDoor(world, roots);
    buildFirstNightSounds(world, roots);
    // Runs last, once the builders have filled the level root.
    eng::LevelColliders::build(roots.level);
}

} // namespace scenes
