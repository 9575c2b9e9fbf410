/*
 * Builds a hall with a painted target, crates and lamps, then a player body carrying the camera
 * and the weapon mount, and hands that body to the shared weapon builder. buildWeaponRange sets
 * the order: the hall, then the pie stock, then the weapon. rangeRig depends on neither of the
 * first two, since it creates the objects it puts in the rig itself.
 */
#include "scenes/range/WeaponRangeScene.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Image.h"
#include "game/kitchen/Pirozhok.h"
#include "scenes/kit/Cameras.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/Rects.h"
#include "scenes/kit/Weapons.h"
#include "scenes/look/Atmosphere.h"

namespace scenes {
namespace {

constexpr float kEye = 1.6f;
constexpr float kWallAt = 12.0f;
constexpr int kStock = 99;

// A solid box: drawn and collided with.
eng::GameObject* block(eng::World& world, const char* name, eng::Vec3 at, eng::Vec3 size, eng::Color color) {
    eng::GameObject* o = kit::box(world, nullptr, name, at, size, color);
    o->AddComponent<eng::BoxCollider>();
    return o;
}

// The shell meets at whole numbers: the floor's top is at y 0, the ceiling's underside at 3 and
// the back wall's face at z 12. Floor, ceiling and side walls are 16 long around z 6, so they run
// from -2 to 14 and pass behind both the player and the back wall.
void hall(eng::World& world) {
    block(world, "floor", {0, -0.05f, kWallAt / 2}, {8, 0.1f, kWallAt + 4}, {0.32f, 0.3f, 0.28f, 1});
    block(world, "wallLeft", {-4, 1.5f, kWallAt / 2}, {0.2f, 3, kWallAt + 4}, {0.45f, 0.47f, 0.42f, 1});
    block(world, "wallRight", {4, 1.5f, kWallAt / 2}, {0.2f, 3, kWallAt + 4}, {0.45f, 0.47f, 0.42f, 1});
    block(world, "ceiling", {0, 3.05f, kWallAt / 2}, {8, 0.1f, kWallAt + 4}, {0.25f, 0.25f, 0.26f, 1});
    block(world, "backWall", {0, 1.5f, kWallAt + 0.1f}, {8, 3, 0.2f}, {0.55f, 0.52f, 0.46f, 1});
    // The target is painted on: rings just proud of the wall.
    const eng::Color rings[] = {{0.8f, 0.15f, 0.12f, 1}, {0.92f, 0.9f, 0.85f, 1}, {0.8f, 0.15f, 0.12f, 1}};
    // Diameters go 1.6, 1.1, 0.6 while z goes 11.99, 11.98, 11.97. The smaller rings must stand
    // nearer the player, or the large one would cover them.
    for (int i = 0; i < 3; ++i) {
        float d = 1.6f - 0.5f * static_cast<float>(i);
        kit::mesh(world, nullptr, "target" + std::to_string(i), eng::Primitive::Cylinder,
                  {0, 1.4f, kWallAt - 0.01f * static_cast<float>(i + 1)}, {d, 0.01f, d}, kit::matte(rings[i]), {90, 0, 0});
    }
    block(world, "crate", {-2.2f, 0.4f, 6}, {0.8f, 0.8f, 0.8f}, {0.5f, 0.36f, 0.2f, 1});
    block(world, "crateHigh", {2.4f, 0.6f, 8}, {1.0f, 1.2f, 1.0f}, {0.5f, 0.36f, 0.2f, 1});
    kit::light(world, nullptr, "lampNear", {0, 2.8f, 2}, {1, 0.92f, 0.8f, 1}, 1.2f, 9);
    kit::light(world, nullptr, "lampFar", {0, 2.8f, kWallAt - 2}, {1, 0.92f, 0.8f, 1}, 1.4f, 9);
    look::Atmosphere air;
    air.ambient = {0.22f, 0.22f, 0.24f, 1};
    look::applyAtmosphere(world, air);
}

} // namespace

kit::WeaponRig rangeRig(eng::World& world) {
    kit::WeaponRig rig;
    rig.body = world.create("player");
    rig.body->tag = "Player";
    rig.body->transform.localPosition = {0, 1, 0};
    rig.body->AddComponent<eng::CharacterController>();
    rig.pivot = world.create("pivot", rig.body);
    // The body's origin is 1 above the floor, so the pivot adds only the remaining 0.6 to reach
    // eye height 1.6.
    rig.pivot->transform.localPosition = {0, kEye - 1, 0};
    kit::camera(world, rig.pivot, "camera", {}, 60, 0, {0.05f, 0.05f, 0.07f, 1});
    rig.pivot->AddComponent<eng::AudioListener>();
    rig.mount = world.create("mount", rig.pivot);
    // Hung from the pivot, not the body, so the weapon follows wherever the camera turns.
    rig.mount->transform.localPosition = {0.24f, -0.24f, 0.5f};
    eng::GameObject* hud = kit::canvas(world, "hud");
    rig.fireButton = world.create("fireButton", hud);
    kit::rect(rig.fireButton, kit::Place({1, 0}, {-200, 200}, {220, 220}));
    rig.fireButton->AddComponent<eng::Image>()->color = {0.85f, 0.55f, 0.25f, 0.8f};
    return rig;
}

void buildWeaponRange(eng::World& world) {
    hall(world);
    world.create("kitchen")->AddComponent<Pirozhok>()->pirogi_count = kStock;
    kit::buildOfficeWeapon(world, rangeRig(world));
}

} // namespace scenes
