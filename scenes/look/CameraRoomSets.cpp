#include "scenes/look/CameraRoomSets.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "scenes/look/Materials.h"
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

GameObject* box(World& w, const char* name, GameObject* set, Vec3 at, Vec3 size, Color c, float yaw = 0.0f) {
    return part(w, name, set, Primitive::Box, at, size, matte(c), {0.0f, yaw, 0.0f});
}

void shell(World& w, GameObject* set, int index) {
    const Color wall = kWalls[index];
    box(w, "wallLeft", set, {-4.0f, 1.5f, 0.0f}, {0.2f, 3.0f, 8.0f}, wall);
    box(w, "wallRight", set, {4.0f, 1.5f, 0.0f}, {0.2f, 3.0f, 8.0f}, wall);
    box(w, "wallFront", set, {0.0f, 1.5f, -4.0f}, {8.0f, 3.0f, 0.2f}, wall);
    box(w, "ceiling", set, {0.0f, 3.05f, 0.0f}, {8.0f, 0.1f, 8.0f}, {0.15f, 0.15f, 0.15f, 1});
    box(w, "skirting", set, {0.0f, 0.08f, 3.88f}, {8.0f, 0.16f, 0.04f}, {0.08f, 0.08f, 0.08f, 1});
    part(w, "lampFixture", set, Primitive::Box, {0.0f, 2.97f, 0.0f}, {0.9f, 0.05f, 0.3f},
         glowing(palette::kLampCold, {0.35f, 0.38f, 0.42f, 1}));
}

void entrance(World& w, GameObject* s) {
    // Glass doors onto the night, a counter and a mat.
    part(w, "glassDoors", s, Primitive::Box, {2.2f, 1.2f, 3.85f}, {2.2f, 2.4f, 0.05f}, glowing(kNightGlass, kMoon));
    box(w, "doorFrame", s, {2.2f, 2.45f, 3.84f}, {2.3f, 0.1f, 0.08f}, kMetal);
    box(w, "doorSplit", s, {2.2f, 1.2f, 3.83f}, {0.06f, 2.4f, 0.08f}, kMetal);
    box(w, "counter", s, {3.2f, 0.55f, 0.2f}, {0.9f, 1.1f, 2.6f}, kWood);
    box(w, "counterTop", s, {3.15f, 1.12f, 0.2f}, {1.05f, 0.05f, 2.7f}, {0.35f, 0.3f, 0.28f, 1});
    box(w, "mat", s, {2.2f, 0.01f, 3.0f}, {1.6f, 0.02f, 0.9f}, {0.12f, 0.08f, 0.08f, 1});
}

void lobby(World& w, GameObject* s) {
    box(w, "sofa", s, {3.4f, 0.3f, 0.5f}, {0.9f, 0.6f, 2.2f}, kCloth);
    box(w, "sofaBack", s, {3.8f, 0.7f, 0.5f}, {0.2f, 0.8f, 2.2f}, kCloth);
    box(w, "table", s, {0.5f, 0.25f, -1.2f}, {1.2f, 0.5f, 0.7f}, kWood);
    part(w, "pot", s, Primitive::Cylinder, {-3.4f, 0.3f, 3.4f}, {0.45f, 0.3f, 0.45f}, matte({0.3f, 0.15f, 0.1f, 1}));
    part(w, "plant", s, Primitive::Sphere, {-3.4f, 1.05f, 3.4f}, {0.9f, 1.0f, 0.9f}, matte({0.08f, 0.16f, 0.08f, 1}));
    part(w, "picture", s, Primitive::Box, {2.5f, 1.7f, 3.88f}, {1.4f, 0.9f, 0.04f}, matte({0.3f, 0.12f, 0.1f, 1}));
}

void stairs(World& w, GameObject* s) {
    // A flight up along the right wall into the dark.
    for (int i = 0; i < 8; ++i) {
        const float f = static_cast<float>(i);
        box(w, "step", s, {3.2f, 0.1f + 0.2f * f, -1.0f + 0.6f * f}, {1.4f, 0.2f + 0.4f * f, 0.6f}, {0.3f, 0.29f, 0.27f, 1});
    }
    box(w, "railing", s, {2.45f, 1.6f, 1.1f}, {0.05f, 0.05f, 5.0f}, kMetal, 0.0f)->transform.localRotation =
        eng::Quat::euler(-18.0f, 0.0f, 0.0f);
    part(w, "exitSign", s, Primitive::Box, {-2.0f, 2.6f, 3.88f}, {0.6f, 0.25f, 0.04f},
         glowing({0.1f, 0.4f, 0.15f, 1}, {0.1f, 0.55f, 0.2f, 1}));
}

void archive(World& w, GameObject* s) {
    for (int i = 0; i < 3; ++i) {
        const float z = -1.5f + 2.0f * static_cast<float>(i);
        box(w, "shelf", s, {3.3f, 1.1f, z}, {1.0f, 2.2f, 1.6f}, kMetal);
        for (int k = 0; k < 3; ++k)
            box(w, "files", s, {3.1f, 0.45f + 0.7f * static_cast<float>(k), z}, {0.7f, 0.4f, 1.4f}, kCardboard);
    }
    box(w, "backShelf", s, {-2.2f, 1.1f, 3.5f}, {2.6f, 2.2f, 0.7f}, kMetal);
    box(w, "fallenBox", s, {0.2f, 0.2f, -1.0f}, {0.5f, 0.4f, 0.4f}, kCardboard, 30.0f);
}

void canteen(World& w, GameObject* s) {
    for (int i = 0; i < 2; ++i) {
        const float z = -1.6f + 1.8f * static_cast<float>(i);
        box(w, "table", s, {3.0f, 0.72f, z}, {1.2f, 0.06f, 1.2f}, {0.5f, 0.5f, 0.48f, 1});
        part(w, "leg", s, Primitive::Cylinder, {3.0f, 0.36f, z}, {0.1f, 0.36f, 0.1f}, matte(kMetal));
        box(w, "chair", s, {2.1f, 0.45f, z}, {0.45f, 0.9f, 0.45f}, {0.35f, 0.12f, 0.1f, 1});
    }
    // The vending machine still glows.
    box(w, "vending", s, {-3.4f, 0.95f, 3.2f}, {0.9f, 1.9f, 0.8f}, {0.15f, 0.15f, 0.18f, 1});
    part(w, "vendingFront", s, Primitive::Box, {-2.94f, 1.1f, 3.2f}, {0.03f, 1.2f, 0.6f},
         glowing({0.3f, 0.35f, 0.4f, 1}, {0.25f, 0.32f, 0.4f, 1}));
    box(w, "bin", s, {1.8f, 0.35f, 3.5f}, {0.4f, 0.7f, 0.4f}, kMetal);
}

void corridor(World& w, GameObject* s) {
    // A narrow passage: a partition along the right with office doors in it.
    box(w, "partition", s, {2.6f, 1.5f, 0.5f}, {0.15f, 3.0f, 6.5f}, kWalls[5]);
    for (int i = 0; i < 2; ++i)
        box(w, "door", s, {2.5f, 1.05f, -1.2f + 2.8f * static_cast<float>(i)}, {0.06f, 2.1f, 0.95f}, kWood);
    box(w, "doorAtEnd", s, {-1.0f, 1.05f, 3.86f}, {1.0f, 2.1f, 0.06f}, kWood);
    part(w, "noticeBoard", s, Primitive::Box, {-3.88f, 1.5f, 1.0f}, {0.04f, 0.8f, 1.2f}, matte({0.4f, 0.3f, 0.2f, 1}));
}

void storage(World& w, GameObject* s) {
    const Vec3 crates[] = {{3.2f, 0.4f, 3.2f}, {2.4f, 0.4f, 3.3f}, {3.2f, 1.2f, 3.2f}, {3.3f, 0.4f, 2.2f}, {3.3f, 0.4f, -0.8f},
                           {-3.2f, 0.4f, 3.3f}};
    for (const Vec3& c : crates) box(w, "crate", s, c, {0.8f, 0.8f, 0.8f}, kCardboard, c.x * 7.0f);
    box(w, "ladder", s, {-3.85f, 1.3f, 1.2f}, {0.05f, 2.6f, 0.5f}, kMetal);
    part(w, "drum", s, Primitive::Cylinder, {0.3f, 0.45f, -1.4f}, {0.6f, 0.45f, 0.6f}, matte({0.25f, 0.1f, 0.08f, 1}));
}

void hallway(World& w, GameObject* s) {
    // Tall windows on the night side throw a cold light in.
    for (int i = 0; i < 3; ++i)
        part(w, "window", s, Primitive::Box, {3.88f, 1.6f, -1.8f + 2.2f * static_cast<float>(i)}, {0.04f, 1.6f, 1.2f},
             glowing(kNightGlass, kMoon));
    box(w, "bench", s, {3.3f, 0.25f, 0.4f}, {0.5f, 0.5f, 2.0f}, kWood);
    part(w, "extinguisher", s, Primitive::Cylinder, {-3.75f, 0.35f, 2.5f}, {0.18f, 0.35f, 0.18f},
         matte({0.6f, 0.05f, 0.04f, 1}));
    box(w, "radiator", s, {-1.5f, 0.45f, 3.85f}, {1.4f, 0.6f, 0.1f}, {0.4f, 0.4f, 0.38f, 1});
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
