#include "scenes/look/CameraRoomSets.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "scenes/kit/Meshes.h"
#include "scenes/look/Palette.h"

namespace scenes::look {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;
using eng::World;

constexpr const char* kTitles[kCameraRoomSets] = {"Entrance", "Lobby", "Stairs", "Archive",
                                                   "Canteen",  "Corridor", "Storage", "Hallway"};
// Each room its own wall colour, all of them dim.
constexpr Color kWalls[kCameraRoomSets] = {
    {0.25f, 0.25f, 0.27f, 1}, {0.27f, 0.23f, 0.2f, 1}, {0.22f, 0.24f, 0.22f, 1}, {0.24f, 0.22f, 0.18f, 1},
    {0.26f, 0.26f, 0.22f, 1}, {0.2f, 0.21f, 0.25f, 1}, {0.22f, 0.2f, 0.19f, 1}, {0.23f, 0.25f, 0.27f, 1}};
constexpr Color kWood{0.26f, 0.17f, 0.1f, 1};
constexpr Color kMetal{0.3f, 0.31f, 0.33f, 1};
constexpr Color kCloth{0.18f, 0.2f, 0.26f, 1};
constexpr Color kCardboard{0.36f, 0.27f, 0.17f, 1};
constexpr Color kNightGlass{0.05f, 0.07f, 0.12f, 1};
constexpr Color kMoon{0.12f, 0.16f, 0.26f, 1};  // emission of windows onto the night

void shell(World& w, GameObject* set, int index) {
    const Color wall = kWalls[index];
    kit::box(w, set, "wallLeft", {-4.0f, 1.5f, 0.0f}, {0.2f, 3.0f, 8.0f}, wall);
    kit::box(w, set, "wallRight", {4.0f, 1.5f, 0.0f}, {0.2f, 3.0f, 8.0f}, wall);
    kit::box(w, set, "wallFront", {0.0f, 1.5f, -4.0f}, {8.0f, 3.0f, 0.2f}, wall);
    kit::box(w, set, "ceiling", {0.0f, 3.05f, 0.0f}, {8.0f, 0.1f, 8.0f}, {0.15f, 0.15f, 0.15f, 1});
    kit::box(w, set, "skirting", {0.0f, 0.08f, 3.88f}, {8.0f, 0.16f, 0.04f}, {0.08f, 0.08f, 0.08f, 1});
    kit::mesh(w, set, "lampFixture", Primitive::Box, {0.0f, 2.97f, 0.0f}, {0.9f, 0.05f, 0.3f},
              kit::glowing(palette::kLampCold, {0.35f, 0.38f, 0.42f, 1}));
}

void entrance(World& w, GameObject* s) {
    // Glass doors onto the night, a counter and a mat.
    kit::mesh(w, s, "glassDoors", Primitive::Box, {2.2f, 1.2f, 3.85f}, {2.2f, 2.4f, 0.05f}, kit::glowing(kNightGlass, kMoon));
    kit::box(w, s, "doorFrame", {2.2f, 2.45f, 3.84f}, {2.3f, 0.1f, 0.08f}, kMetal);
    kit::box(w, s, "doorSplit", {2.2f, 1.2f, 3.83f}, {0.06f, 2.4f, 0.08f}, kMetal);
    kit::box(w, s, "counter", {3.2f, 0.55f, 0.2f}, {0.9f, 1.1f, 2.6f}, kWood);
    kit::box(w, s, "counterTop", {3.15f, 1.12f, 0.2f}, {1.05f, 0.05f, 2.7f}, {0.35f, 0.3f, 0.28f, 1});
    kit::box(w, s, "mat", {2.2f, 0.01f, 3.0f}, {1.6f, 0.02f, 0.9f}, {0.12f, 0.08f, 0.08f, 1});
}

void lobby(World& w, GameObject* s) {
    kit::box(w, s, "sofa", {3.4f, 0.3f, 0.5f}, {0.9f, 0.6f, 2.2f}, kCloth);
    kit::box(w, s, "sofaBack", {3.8f, 0.7f, 0.5f}, {0.2f, 0.8f, 2.2f}, kCloth);
    kit::box(w, s, "table", {0.5f, 0.25f, -1.2f}, {1.2f, 0.5f, 0.7f}, kWood);
    kit::mesh(w, s, "pot", Primitive::Cylinder, {-3.4f, 0.3f, 3.4f}, {0.45f, 0.3f, 0.45f}, kit::matte({0.3f, 0.15f, 0.1f, 1}));
    kit::mesh(w, s, "plant", Primitive::Sphere, {-3.4f, 1.05f, 3.4f}, {0.9f, 1.0f, 0.9f}, kit::matte({0.08f, 0.16f, 0.08f, 1}));
    kit::mesh(w, s, "picture", Primitive::Box, {2.5f, 1.7f, 3.88f}, {1.4f, 0.9f, 0.04f}, kit::matte({0.3f, 0.12f, 0.1f, 1}));
}

void stairs(World& w, GameObject* s) {
    // A flight up along the right wall into the dark.
    for (int i = 0; i < 8; ++i) {
        const float f = static_cast<float>(i);
        kit::box(w, s, "step", {3.2f, 0.1f + 0.2f * f, -1.0f + 0.6f * f}, {1.4f, 0.2f + 0.4f * f, 0.6f}, {0.3f, 0.29f, 0.27f, 1});
    }
    kit::box(w, s, "railing", {2.45f, 1.6f, 1.1f}, {0.05f, 0.05f, 5.0f}, kMetal)->transform.localRotation =
        eng::Quat::euler(-18.0f, 0.0f, 0.0f);
    kit::mesh(w, s, "exitSign", Primitive::Box, {-2.0f, 2.6f, 3.88f}, {0.6f, 0.25f, 0.04f},
              kit::glowing({0.1f, 0.4f, 0.15f, 1}, {0.1f, 0.55f, 0.2f, 1}));
}

void archive(World& w, GameObject* s) {
    for (int i = 0; i < 3; ++i) {
        const float z = -1.5f + 2.0f * static_cast<float>(i);
        kit::box(w, s, "shelf", {3.3f, 1.1f, z}, {1.0f, 2.2f, 1.6f}, kMetal);
        for (int k = 0; k < 3; ++k)
            kit::box(w, s, "files", {3.1f, 0.45f + 0.7f * static_cast<float>(k), z}, {0.7f, 0.4f, 1.4f}, kCardboard);
    }
    kit::box(w, s, "backShelf", {-2.2f, 1.1f, 3.5f}, {2.6f, 2.2f, 0.7f}, kMetal);
    kit::box(w, s, "fallenBox", {0.2f, 0.2f, -1.0f}, {0.5f, 0.4f, 0.4f}, kCardboard, {0.0f, 30.0f, 0.0f});
}

void canteen(World& w, GameObject* s) {
    for (int i = 0; i < 2; ++i) {
        const float z = -1.6f + 1.8f * static_cast<float>(i);
        kit::box(w, s, "table", {3.0f, 0.72f, z}, {1.2f, 0.06f, 1.2f}, {0.5f, 0.5f, 0.48f, 1});
        kit::mesh(w, s, "leg", Primitive::Cylinder, {3.0f, 0.36f, z}, {0.1f, 0.36f, 0.1f}, kit::matte(kMetal));
        kit::box(w, s, "chair", {2.1f, 0.45f, z}, {0.45f, 0.9f, 0.45f}, {0.35f, 0.12f, 0.1f, 1});
    }
    // The vending machine still glows.
    kit::box(w, s, "vending", {-3.4f, 0.95f, 3.2f}, {0.9f, 1.9f, 0.8f}, {0.15f, 0.15f, 0.18f, 1});
    kit::mesh(w, s, "vendingFront", Primitive::Box, {-2.94f, 1.1f, 3.2f}, {0.03f, 1.2f, 0.6f},
              kit::glowing({0.3f, 0.35f, 0.4f, 1}, {0.25f, 0.32f, 0.4f, 1}));
    kit::box(w, s, "bin", {1.8f, 0.35f, 3.5f}, {0.4f, 0.7f, 0.4f}, kMetal);
}

void corridor(World& w, GameObject* s) {
    // A narrow passage: a partition along the right with office doors in it.
    kit::box(w, s, "partition", {2.6f, 1.5f, 0.5f}, {0.15f, 3.0f, 6.5f}, kWalls[5]);
    for (int i = 0; i < 2; ++i)
        kit::box(w, s, "door", {2.5f, 1.05f, -1.2f + 2.8f * static_cast<float>(i)}, {0.06f, 2.1f, 0.95f}, kWood);
    kit::box(w, s, "doorAtEnd", {-1.0f, 1.05f, 3.86f}, {1.0f, 2.1f, 0.06f}, kWood);
    kit::mesh(w, s, "noticeBoard", Primitive::Box, {-3.88f, 1.5f, 1.0f}, {0.04f, 0.8f, 1.2f}, kit::matte({0.4f, 0.3f, 0.2f, 1}));
}

void storage(World& w, GameObject* s) {
    const Vec3 crates[] = {{3.2f, 0.4f, 3.2f}, {2.4f, 0.4f, 3.3f}, {3.2f, 1.2f, 3.2f}, {3.3f, 0.4f, 2.2f}, {3.3f, 0.4f, -0.8f},
                           {-3.2f, 0.4f, 3.3f}};
    for (const Vec3& c : crates) kit::box(w, s, "crate", c, {0.8f, 0.8f, 0.8f}, kCardboard, {0.0f, c.x * 7.0f, 0.0f});
    kit::box(w, s, "ladder", {-3.85f, 1.3f, 1.2f}, {0.05f, 2.6f, 0.5f}, kMetal);
    kit::mesh(w, s, "drum", Primitive::Cylinder, {0.3f, 0.45f, -1.4f}, {0.6f, 0.45f, 0.6f}, kit::matte({0.25f, 0.1f, 0.08f, 1}));
}

void hallway(World& w, GameObject* s) {
    // Tall windows on the night side throw a cold light in.
    for (int i = 0; i < 3; ++i)
        kit::mesh(w, s, "window", Primitive::Box, {3.88f, 1.6f, -1.8f + 2.2f * static_cast<float>(i)}, {0.04f, 1.6f, 1.2f},
                  kit::glowing(kNightGlass, kMoon));
    kit::box(w, s, "bench", {3.3f, 0.25f, 0.4f}, {0.5f, 0.5f, 2.0f}, kWood);
    kit::mesh(w, s, "extinguisher", Primitive::Cylinder, {-3.75f, 0.35f, 2.5f}, {0.18f, 0.35f, 0.18f},
              kit::matte({0.6f, 0.05f, 0.04f, 1}));
    kit::box(w, s, "radiator", {-1.5f, 0.45f, 3.85f}, {1.4f, 0.6f, 0.1f}, {0.4f, 0.4f, 0.38f, 1});
}

} // namespace

const char* cameraRoomTitle(int index) {
    return kTitles[((index % kCameraRoomSets) + kCameraRoomSets) % kCameraRoomSets];
}

eng::GameObject* dressCameraRoom(eng::World& world, eng::GameObject* room, int index) {
    const int i = ((index % kCameraRoomSets) + kCameraRoomSets) % kCameraRoomSets;
    GameObject* set = world.create("set", room);
    shell(world, set, i);
    switch (i) {
    case 0: entrance(world, set); break;
    case 1: lobby(world, set); break;
    case 2: stairs(world, set); break;
    case 3: archive(world, set); break;
    case 4: canteen(world, set); break;
    case 5: corridor(world, set); break;
    case 6: storage(world, set); break;
    default: hallway(world, set); break;
    }
    return set;
}

} // namespace scenes::look
