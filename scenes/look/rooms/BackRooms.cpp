// The rooms deeper in: the canteen, the long corridor, the storeroom, the hallway to the office.
#include <string>

#include "engine/core/World.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/look/rooms/RoomShell.h"

namespace scenes::look::rooms {
namespace {

using eng::Color;
using eng::Primitive;
using eng::Vec3;

constexpr Color kVendingBlue{0.45f, 0.8f, 1.0f, 1};
constexpr Color kTube{0.85f, 0.95f, 0.8f, 1};
constexpr Color kRedBulb{1.0f, 0.35f, 0.2f, 1};
constexpr Color kMoon{0.45f, 0.6f, 1.0f, 1};
constexpr Color kWood{0.36f, 0.24f, 0.12f, 1};
constexpr Color kCrate{0.45f, 0.33f, 0.18f, 1};

} // namespace

// Furniture is set in the shell's own coordinates. The walls are 0.2 thick and centred on the
// bounds, so the faces to build against lie 0.1 inside them, here at x -4.9 and 4.9 and z 4.9. A
// piece placed on the bound itself would be buried in the wall.
void canteen(eng::World& w, eng::GameObject* s) {
    roomShell(w, s, {-5.0f, 5.0f, -4.5f, 5.0f, 3.0f, {0.42f, 0.42f, 0.38f, 1}, {0.36f, 0.42f, 0.34f, 1}});
    // Tables in two rows with their chairs pushed in, down the right half.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            const float x = 1.6f + 2.2f * static_cast<float>(col), z = -1.6f + 3.0f * static_cast<float>(row);
            kit::box(w, s, "canteenTable", {x, 0.74f, z}, {1.4f, 0.06f, 1.0f}, {0.62f, 0.6f, 0.55f, 1});
            // The y scale equals the centre's height, as with the other cylinders that stand on a
            // floor, which puts the foot at 0 as long as the mesh reaches one unit up and down
            // from its middle. Change one and the other has to follow.
            kit::mesh(w, s, "tableLeg", Primitive::Cylinder, {x, 0.37f, z}, {0.12f, 0.37f, 0.12f}, kit::matte(kMetal));
            for (int side = -1; side <= 1; side += 2) {
                const float cz = z + 0.75f * static_cast<float>(side);
                kit::box(w, s, "chairSeat", {x, 0.45f, cz}, {0.45f, 0.06f, 0.45f}, {0.6f, 0.2f, 0.1f, 1});
                // Pushed outward by the same sign as the seat, so the back stands away from its
                // table: for the first table's near chair the seat is at z -2.35 and the back at
                // -2.57.
                kit::box(w, s, "chairBack", {x, 0.75f, cz + 0.22f * static_cast<float>(side)}, {0.45f, 0.55f, 0.05f},
                         {0.6f, 0.2f, 0.1f, 1});
            }
        }
    // The vending machine against the left wall, the brightest thing in the building.
    kit::box(w, s, "vendingMachine", {-4.4f, 0.95f, 1.0f}, {0.9f, 1.9f, 1.0f}, {0.12f, 0.12f, 0.16f, 1});
    // The cabinet's front face is at x -4.4 + 0.45 = -3.95, and this panel, 0.04 thick, begins
    // just there; further left it would sink out of sight.
    kit::mesh(w, s, "vendingFront", Primitive::Box, {-3.93f, 1.15f, 0.9f}, {0.04f, 1.3f, 0.65f},
              kit::glowing({0.5f, 0.7f, 0.8f, 1}, {0.45f, 0.75f, 0.95f, 1}));
    kit::light(w, s, "vendingGlow", {-3.3f, 1.3f, 1.0f}, kVendingBlue, 1.6f, 6.0f);
    // The serving counter along the far wall, its shutter down.
    kit::box(w, s, "servingCounter", {0.5f, 0.5f, 4.5f}, {4.0f, 1.0f, 0.7f}, {0.5f, 0.5f, 0.5f, 1});
    kit::box(w, s, "shutter", {0.5f, 1.8f, 4.85f}, {4.0f, 1.4f, 0.05f}, {0.38f, 0.4f, 0.42f, 1});
    kit::box(w, s, "trayStack", {-1.1f, 1.1f, 4.5f}, {0.5f, 0.2f, 0.4f}, {0.3f, 0.15f, 0.1f, 1});
    // The cylinder's flat ends face up and down until a quarter turn about x brings the dial round
    // to face along z, into the room.
    kit::mesh(w, s, "wallClock", Primitive::Cylinder, {-1.5f, 2.4f, 4.88f}, {0.5f, 0.02f, 0.5f},
              kit::matte({0.85f, 0.85f, 0.8f, 1}), {90.0f, 0.0f, 0.0f});
    kit::mesh(w, s, "bin", Primitive::Cylinder, {-4.4f, 0.4f, -0.4f}, {0.4f, 0.4f, 0.4f}, kit::matte({0.15f, 0.3f, 0.15f, 1}));
    lamp(w, s, "ceilingTube", {1.5f, 2.95f, 0.5f}, {1.2f, 0.06f, 0.2f}, kTube, 0.7f, 7.0f);
}

void corridor(eng::World& w, eng::GameObject* s) {
    // Long and narrow: doors down both sides, tubes down the ceiling, a window at the end.
    roomShell(w, s, {-1.5f, 1.5f, -3.0f, 19.0f, 2.8f, {0.24f, 0.26f, 0.24f, 1}, {0.4f, 0.38f, 0.32f, 1}});
    kit::box(w, s, "runner", {0.0f, 0.01f, 8.0f}, {1.1f, 0.02f, 22.0f}, {0.16f, 0.2f, 0.28f, 1});
    for (int i = 0; i < 4; ++i) {
        const float z = 1.5f + 4.2f * static_cast<float>(i);
        for (int side = -1; side <= 1; side += 2) {
            const float x = 1.37f * static_cast<float>(side);  // proud of the wall's face at 1.4
            // The sign shifts the doors along z as well, so they are staggered: the first pair
            // stands at 0.6 on the left and 2.4 on the right.
            kit::box(w, s, "sideDoor", {x, 1.0f, z + 0.9f * static_cast<float>(side)}, {0.06f, 2.0f, 0.9f}, kWood);
            // Scaling x pulls the plate towards the middle on both sides, 1.37 to about 1.33 and
            // -1.37 to about -1.33, where a plain subtraction would go the wrong way on the left.
            kit::box(w, s, "doorPlate", {x * 0.97f, 1.6f, z + 0.9f * static_cast<float>(side) - 0.6f}, {0.03f, 0.12f, 0.2f},
                     {0.7f, 0.65f, 0.4f, 1});
        }
    }
    // The tubes hang at z 0.5, 4.5, 8.5, 12.5 and 16.5; the fourth has a nearly black glow and
    // reads as dead.
    for (int i = 0; i < 5; ++i)
        kit::mesh(w, s, "ceilingTube", Primitive::Box, {0.0f, 2.76f, 0.5f + 4.0f * static_cast<float>(i)}, {0.2f, 0.05f, 1.2f},
                  kit::glowing(kTube, i == 3 ? Color{0.1f, 0.1f, 0.1f, 1} : Color{0.7f, 0.8f, 0.65f, 1}));
    // Three lights serve the five tubes, at the z of the first, third and fifth. Nothing ties a
    // light to its tube, so moving one means moving the other by hand.
    kit::light(w, s, "tubeLight", {0.0f, 2.5f, 0.5f}, kTube, 0.9f, 6.0f);
    kit::light(w, s, "tubeLight", {0.0f, 2.5f, 8.5f}, kTube, 1.1f, 7.0f);
    kit::light(w, s, "tubeLight", {0.0f, 2.5f, 16.5f}, kTube, 0.6f, 5.0f);
    kit::mesh(w, s, "endWindow", Primitive::Box, {0.0f, 1.5f, 18.88f}, {1.4f, 1.2f, 0.04f},
              kit::glowing({0.05f, 0.07f, 0.12f, 1}, {0.15f, 0.22f, 0.4f, 1}));
    kit::mesh(w, s, "fireHose", Primitive::Cylinder, {-1.35f, 1.2f, 7.6f}, {0.5f, 0.08f, 0.5f},
              kit::matte({0.6f, 0.08f, 0.05f, 1}), {0.0f, 0.0f, 90.0f});
}

void storeroom(eng::World& w, eng::GameObject* s) {
    roomShell(w, s, {-4.5f, 4.5f, -4.0f, 5.0f, 3.0f, {0.2f, 0.19f, 0.18f, 1}, {0.22f, 0.2f, 0.2f, 1}});
    // Crates stacked two and three high, a pallet, metal drums; one red bulb in a cage.
    const Vec3 crates[] = {{3.6f, 0.45f, 4.1f}, {2.7f, 0.45f, 4.2f}, {3.6f, 1.35f, 4.1f}, {3.6f, 2.2f, 4.15f}, {3.7f, 0.45f, 3.1f},
                           {3.7f, 0.45f, 1.4f}, {3.7f, 1.35f, 1.4f}, {3.6f, 0.45f, -0.5f}, {-3.6f, 0.45f, 4.1f},
                           {-2.7f, 0.45f, 4.2f}, {-3.6f, 1.35f, 4.1f}, {-3.7f, 0.45f, 0.3f}};
    // A crate's place in the list drives both its shade and its turn, so inserting one changes the
    // look of those after it.
    int n = 0;
    for (const Vec3& c : crates) {
        const float shade = 0.85f + 0.05f * static_cast<float>(n % 4);
        // Whole degrees from -5 to 5 that look random yet come out the same on each build: -5, 2,
        // -2 and 5 for the first four. As 7 and 11 share no factor, eleven crates in a row get
        // eleven different turns.
        const float turn = static_cast<float>((n * 7) % 11) - 5.0f;
        kit::box(w, s, "crate", c, {0.85f, 0.85f, 0.85f}, kCrate * Color{shade, shade, shade, 1}, {0.0f, turn, 0.0f});
        ++n;
    }
    kit::box(w, s, "pallet", {-0.2f, 0.08f, 4.2f}, {1.2f, 0.16f, 1.0f}, {0.5f, 0.4f, 0.25f, 1});
    // Starts at 0.15, a hair inside the pallet's top at 0.16, so no gap shows between them.
    kit::box(w, s, "sackPile", {-0.2f, 0.4f, 4.2f}, {1.0f, 0.5f, 0.8f}, {0.45f, 0.42f, 0.32f, 1});
    for (int i = 0; i < 2; ++i)
        kit::mesh(w, s, "drum", Primitive::Cylinder, {-3.7f, 0.5f, 1.6f + 0.75f * static_cast<float>(i)}, {0.6f, 0.5f, 0.6f},
                  kit::matte({0.4f, 0.12f, 0.08f, 1}));
    kit::box(w, s, "metalShelf", {-4.2f, 1.2f, -2.2f}, {0.5f, 2.4f, 2.0f}, kMetal);
    kit::box(w, s, "mop", {2.0f, 0.8f, -3.6f}, {0.05f, 1.6f, 0.05f}, {0.4f, 0.3f, 0.2f, 1}, {10.0f, 0.0f, 0.0f});
    kit::mesh(w, s, "bulbCage", Primitive::Sphere, {0.2f, 2.55f, 1.6f}, {0.3f, 0.35f, 0.3f}, kit::matte({0.08f, 0.08f, 0.08f, 1}));
    lamp(w, s, "redBulb", {0.2f, 2.5f, 1.6f}, {0.16f, 0.2f, 0.16f}, kRedBulb, 1.6f, 7.0f);
}

void officeHallway(eng::World& w, eng::GameObject* s) {
    // The last stretch: the office's two doors at its end, moonlight through the windows.
    roomShell(w, s, {-2.5f, 2.5f, -4.0f, 6.5f, 3.0f, {0.16f, 0.17f, 0.2f, 1}, {0.3f, 0.32f, 0.36f, 1}});
    // Its top is at 0.01, just above the shell's floor; at equal height the two surfaces would
    // flicker against each other.
    kit::box(w, s, "floorTiles", {0.0f, 0.005f, 1.2f}, {4.6f, 0.01f, 10.0f}, {0.2f, 0.2f, 0.24f, 1});
    for (int side = -1; side <= 1; side += 2) {
        const float x = 1.25f * static_cast<float>(side);
        kit::box(w, s, "officeDoor", {x, 1.1f, 6.36f}, {1.3f, 2.2f, 0.08f}, {0.5f, 0.52f, 0.56f, 1});
        kit::box(w, s, "officeDoorFrame", {x, 2.28f, 6.38f}, {1.5f, 0.14f, 0.1f}, {0.12f, 0.12f, 0.14f, 1});
        kit::mesh(w, s, "doorLamp", Primitive::Box, {x, 2.55f, 6.35f}, {0.3f, 0.12f, 0.06f},
                  kit::glowing({0.6f, 0.1f, 0.08f, 1}, {0.7f, 0.12f, 0.08f, 1}));
    }
    kit::box(w, s, "officePlate", {0.0f, 1.9f, 6.38f}, {0.7f, 0.25f, 0.04f}, {0.8f, 0.75f, 0.5f, 1});
    for (int i = 0; i < 3; ++i)
        kit::mesh(w, s, "hallWindow", Primitive::Box, {-2.38f, 1.7f, -2.4f + 2.6f * static_cast<float>(i)}, {0.04f, 1.5f, 1.2f},
                  kit::glowing({0.06f, 0.08f, 0.14f, 1}, {0.2f, 0.28f, 0.5f, 1}));
    // One light stands in for all three windows, set out from the wall near the middle one.
    kit::light(w, s, "moonlight", {-1.6f, 2.0f, 0.8f}, kMoon, 1.3f, 7.0f);
    kit::box(w, s, "bench", {2.1f, 0.25f, 0.0f}, {0.5f, 0.5f, 2.0f}, kWood);
    kit::mesh(w, s, "extinguisher", Primitive::Cylinder, {2.35f, 0.35f, 3.6f}, {0.2f, 0.35f, 0.2f}, kit::matte({0.7f, 0.05f, 0.04f, 1}));
    kit::box(w, s, "radiator", {2.42f, 0.5f, -2.5f}, {0.1f, 0.6f, 1.4f}, {0.45f, 0.45f, 0.42f, 1});
    lamp(w, s, "doorwayLight", {0.0f, 2.95f, 5.2f}, {0.5f, 0.05f, 0.3f}, {1.0f, 0.85f, 0.7f, 1}, 1.8f, 7.0f);
}

} // namespace scenes::look::rooms
