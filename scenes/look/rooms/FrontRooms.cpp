// The rooms by the way in: the street door, the lobby, the stairs, the archive.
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

constexpr Color kSodium{1.0f, 0.55f, 0.2f, 1};
constexpr Color kWarm{1.0f, 0.8f, 0.5f, 1};
constexpr Color kFluorescentGreen{0.6f, 0.95f, 0.7f, 1};
constexpr Color kBulb{1.0f, 0.7f, 0.35f, 1};
constexpr Color kDarkWood{0.22f, 0.13f, 0.07f, 1};
constexpr Color kConcrete{0.36f, 0.38f, 0.35f, 1};

} // namespace

// The far bound is z 4.4, so the building's front is the wall face at 4.3, and the door, nameplate
// and upper windows are set against it.
void entrance(eng::World& w, eng::GameObject* s) {
    // Out on the street: no ceiling but the night, the building's front across the pavement.
    roomShell(w, s, {-8.0f, 8.0f, -6.0f, 4.4f, 7.0f, {0.07f, 0.07f, 0.08f, 1}, {0.3f, 0.15f, 0.11f, 1}, false});
    // Its top is at 0.12, the height from which the step and the drain grate start: 0.2 - 0.08 and
    // 0.13 - 0.01. Raise the pavement and they must rise too.
    kit::box(w, s, "pavement", {0.0f, 0.06f, 3.1f}, {16.0f, 0.12f, 2.6f}, {0.2f, 0.2f, 0.21f, 1});
    kit::box(w, s, "kerb", {0.0f, 0.08f, 1.75f}, {16.0f, 0.16f, 0.15f}, {0.32f, 0.32f, 0.3f, 1});
    for (int i = 0; i < 4; ++i)
        kit::box(w, s, "roadMark", {-6.0f + 4.0f * static_cast<float>(i), 0.01f, -2.0f}, {1.8f, 0.02f, 0.15f},
                 {0.5f, 0.5f, 0.45f, 1});
    // The front door under its own small lamp, its wired glass faintly lit from inside.
    kit::box(w, s, "frontDoorFrame", {0.5f, 1.35f, 4.28f}, {1.8f, 2.7f, 0.1f}, {0.12f, 0.12f, 0.12f, 1});
    // Frame, door and glass come forward in turn, with front faces at z 4.23, 4.19 and 4.165. Keep
    // that order, or a piece vanishes behind the one before it.
    kit::box(w, s, "frontDoor", {0.5f, 1.25f, 4.22f}, {1.5f, 2.5f, 0.06f}, kDarkWood);
    kit::mesh(w, s, "frontDoorGlass", Primitive::Box, {0.5f, 1.75f, 4.18f}, {0.9f, 0.7f, 0.03f},
              kit::glowing({0.2f, 0.18f, 0.1f, 1}, {0.35f, 0.3f, 0.15f, 1}));
    kit::box(w, s, "canopy", {0.5f, 2.95f, 3.9f}, {2.6f, 0.12f, 1.0f}, {0.15f, 0.15f, 0.16f, 1});
    kit::box(w, s, "step", {0.5f, 0.2f, 3.9f}, {2.2f, 0.16f, 0.8f}, {0.3f, 0.3f, 0.29f, 1});
    // lamp() would make a box, so a round fitting needs its own mesh and light. They are placed
    // apart, the light 0.4 further from the wall and 0.15 lower.
    kit::mesh(w, s, "doorLamp", Primitive::Sphere, {0.5f, 2.75f, 4.1f}, {0.25f, 0.25f, 0.25f}, kit::glowing(kWarm, kWarm));
    kit::light(w, s, "doorLight", {0.5f, 2.6f, 3.7f}, kWarm, 0.9f, 4.5f);
    kit::mesh(w, s, "nameplate", Primitive::Box, {-1.1f, 1.6f, 4.28f}, {0.6f, 0.35f, 0.03f},
              kit::glowing({0.55f, 0.5f, 0.35f, 1}, {0.12f, 0.1f, 0.05f, 1}));
    // Dark windows of the empty floors above.
    for (int i = 0; i < 4; ++i)
        kit::mesh(w, s, "upperWindow", Primitive::Box, {-5.0f + 3.4f * static_cast<float>(i), 4.8f, 4.28f},
                  {1.4f, 1.3f, 0.04f}, kit::glowing({0.04f, 0.05f, 0.08f, 1}, {0.02f, 0.03f, 0.06f, 1}));
    // The lamp post bends over the pavement and floods it orange.
    kit::mesh(w, s, "lampPost", Primitive::Cylinder, {4.2f, 2.2f, 2.0f}, {0.16f, 2.2f, 0.16f}, kit::matte(kMetal));
    kit::box(w, s, "lampArm", {3.75f, 4.4f, 2.0f}, {1.0f, 0.1f, 0.1f}, kMetal);
    kit::mesh(w, s, "lampHead", Primitive::Box, {3.3f, 4.3f, 2.0f}, {0.6f, 0.15f, 0.35f}, kit::glowing(kSodium, kSodium));
    kit::light(w, s, "streetLight", {3.2f, 4.0f, 2.0f}, kSodium, 2.4f, 11.0f);
    kit::mesh(w, s, "litterBin", Primitive::Cylinder, {-3.4f, 0.5f, 3.3f}, {0.5f, 0.5f, 0.5f}, kit::matte({0.14f, 0.2f, 0.15f, 1}));
    kit::box(w, s, "drainGrate", {-1.8f, 0.13f, 2.2f}, {0.6f, 0.02f, 0.4f}, {0.05f, 0.05f, 0.05f, 1});
}

void lobby(eng::World& w, eng::GameObject* s) {
    roomShell(w, s, {-5.0f, 5.0f, -4.5f, 5.0f, 3.4f, {0.32f, 0.24f, 0.16f, 1}, {0.46f, 0.39f, 0.3f, 1}});
    // The reception desk on the right, a long counter with a raised front.
    kit::box(w, s, "receptionDesk", {2.6f, 0.55f, 2.2f}, {3.6f, 1.1f, 0.8f}, {0.4f, 0.24f, 0.12f, 1});
    kit::box(w, s, "receptionTop", {2.6f, 1.13f, 2.15f}, {3.8f, 0.06f, 1.0f}, {0.62f, 0.55f, 0.45f, 1});
    kit::box(w, s, "receptionReturn", {4.3f, 0.55f, 1.0f}, {0.8f, 1.1f, 2.0f}, {0.4f, 0.24f, 0.12f, 1});
    kit::box(w, s, "receptionChair", {2.8f, 0.5f, 3.2f}, {0.55f, 1.0f, 0.55f}, {0.08f, 0.08f, 0.1f, 1});
    kit::mesh(w, s, "deskLamp", Primitive::Sphere, {1.4f, 1.3f, 2.2f}, {0.3f, 0.22f, 0.3f},
              kit::glowing({0.1f, 0.45f, 0.25f, 1}, {0.1f, 0.5f, 0.25f, 1}));
    kit::box(w, s, "computer", {3.2f, 1.35f, 2.0f}, {0.5f, 0.4f, 0.05f}, {0.05f, 0.05f, 0.06f, 1});
    // The firm's name over the desk.
    kit::mesh(w, s, "companySign", Primitive::Box, {2.6f, 2.4f, 4.88f}, {2.6f, 0.6f, 0.05f},
              kit::glowing({0.7f, 0.6f, 0.35f, 1}, {0.3f, 0.25f, 0.12f, 1}));
    kit::box(w, s, "armchair", {-3.8f, 0.35f, -1.2f}, {0.9f, 0.7f, 0.9f}, {0.35f, 0.1f, 0.1f, 1});
    kit::box(w, s, "armchairBack", {-4.2f, 0.8f, -1.2f}, {0.2f, 0.9f, 0.9f}, {0.35f, 0.1f, 0.1f, 1});
    kit::box(w, s, "lowTable", {-3.2f, 0.22f, 0.2f}, {0.9f, 0.44f, 0.9f}, {0.2f, 0.12f, 0.06f, 1});
    kit::mesh(w, s, "plantPot", Primitive::Cylinder, {-4.3f, 0.3f, 4.3f}, {0.5f, 0.3f, 0.5f}, kit::matte({0.35f, 0.16f, 0.1f, 1}));
    kit::mesh(w, s, "plant", Primitive::Sphere, {-4.3f, 1.1f, 4.3f}, {0.9f, 1.2f, 0.9f}, kit::matte({0.12f, 0.26f, 0.1f, 1}));
    kit::box(w, s, "rug", {-0.6f, 0.01f, 1.5f}, {3.0f, 0.02f, 2.2f}, {0.3f, 0.08f, 0.08f, 1});
    lamp(w, s, "ceilingLamp", {0.0f, 3.3f, 1.5f}, {0.8f, 0.08f, 0.8f}, kWarm, 1.4f, 9.0f);
    lamp(w, s, "ceilingLamp", {2.6f, 3.3f, 3.5f}, {0.6f, 0.08f, 0.6f}, kWarm, 0.8f, 6.0f);
}

void stairwell(eng::World& w, eng::GameObject* s) {
    roomShell(w, s, {-3.0f, 3.0f, -3.0f, 4.0f, 7.0f, {0.3f, 0.32f, 0.3f, 1}, {0.32f, 0.38f, 0.33f, 1}});
    // One flight up along the right wall to a landing, the next back along the far wall.
    constexpr int kSteps = 10;
    // Both flights use this rise and tread: the lower climbs along z, the landing sits at its top,
    // and the upper goes off along negative x. Changing them moves the steps but not the fixed
    // numbers, such as the landing's z of 3.2.
    constexpr float kRise = 0.22f, kTread = 0.4f;
    for (int i = 0; i < kSteps; ++i) {
        const float f = static_cast<float>(i);
        // Counted from f + 1, so the first step already rises 0.22 and the last reaches 10 * 0.22
        // = 2.2, level with the landing.
        const float top = kRise * (f + 1.0f);
        const float z = -1.3f + kTread * f;
        // Solid from the floor up: a box as tall as its top, centred at half of that. For i = 4
        // the top is 1.1, the centre 0.55 and z 0.3. Spacing equals depth, so neighbours touch.
        kit::box(w, s, "stepLower", {1.9f, 0.5f * top, z}, {1.4f, top, kTread}, kConcrete);
        // The rail climbs with the flight, a length over each step, a post at every third.
        kit::box(w, s, "handrail", {1.15f, top + 0.9f, z}, {0.05f, 0.05f, kTread}, {0.6f, 0.2f, 0.1f, 1});
        // Posts come at i 0, 3, 6 and 9; each is 0.9 tall and centred 0.45 above its step, so it
        // runs from the tread to the rail.
        if (i % 3 == 0) kit::box(w, s, "baluster", {1.15f, top + 0.45f, z}, {0.04f, 0.9f, 0.04f}, kMetal);
    }
    const float landing = kRise * kSteps;
    // Centred 0.1 low so that its top, not its middle, is at 2.2. It begins at z 2.4 and overlaps
    // the last step, which ends at 2.5.
    kit::box(w, s, "landing", {1.5f, landing - 0.1f, 3.2f}, {3.0f, 0.2f, 1.6f}, kConcrete);
    kit::box(w, s, "landingUnder", {1.5f, 0.5f * (landing - 0.2f), 3.2f}, {3.0f, landing - 0.2f, 0.2f}, {0.25f, 0.27f, 0.25f, 1});
    constexpr int kUpperSteps = 7;  // as many as fit before the left wall
    // The seventh step ends at x -2.8, short of the wall's face at -2.9; an eighth would be
    // centred at -3.0, inside the wall.
    for (int i = 0; i < kUpperSteps; ++i) {
        const float f = static_cast<float>(i);
        // Here a step is a block one rise high, not a column to the floor. Adding 0.5 centres it
        // between its bottom and top, so the first runs from 2.2 to 2.42, and it begins at the
        // landing's edge, x 0.
        kit::box(w, s, "stepUpper", {-0.2f - kTread * f, landing + kRise * (f + 0.5f), 3.45f}, {kTread, kRise, 1.1f}, kConcrete);
    }
    // A single tilted bar follows this flight: 0.22 over 0.4 is a slope of about 28.8 degrees,
    // close to the 28 used. A new rise or tread needs a new angle.
    kit::box(w, s, "railingUpper", {-1.3f, landing + 1.5f, 2.85f}, {3.0f, 0.05f, 0.05f}, {0.6f, 0.2f, 0.1f, 1}, {0.0f, 0.0f, -28.0f});
    // A fire door on the left with its green sign over it.
    kit::box(w, s, "fireDoor", {-2.88f, 1.05f, 0.2f}, {0.06f, 2.1f, 1.1f}, {0.45f, 0.15f, 0.1f, 1});
    kit::mesh(w, s, "exitSign", Primitive::Box, {-2.86f, 2.45f, 0.2f}, {0.04f, 0.28f, 0.7f},
              kit::glowing({0.1f, 0.6f, 0.2f, 1}, {0.1f, 0.8f, 0.3f, 1}));
    kit::box(w, s, "floorMark", {-1.2f, 3.0f, 3.9f}, {0.8f, 0.5f, 0.03f}, {0.7f, 0.7f, 0.65f, 1});
    lamp(w, s, "wallLamp", {-2.85f, 2.9f, 2.5f}, {0.1f, 0.2f, 0.6f}, kFluorescentGreen, 1.5f, 8.0f);
    // Its height counts from the landing, 2.2 + 2.6 = 4.8, so it follows a change of rise.
    lamp(w, s, "wallLamp", {2.85f, landing + 2.6f, 2.8f}, {0.1f, 0.2f, 0.6f}, kFluorescentGreen, 1.0f, 7.0f);
}

void archive(eng::World& w, eng::GameObject* s) {
    roomShell(w, s, {-4.0f, 4.0f, -5.0f, 7.0f, 3.2f, {0.22f, 0.2f, 0.17f, 1}, {0.3f, 0.27f, 0.22f, 1}});
    // Rows of tall shelves either side of one aisle, full of boxes and binders.
    const Color files[] = {{0.42f, 0.3f, 0.17f, 1}, {0.2f, 0.22f, 0.3f, 1}, {0.36f, 0.33f, 0.26f, 1}, {0.3f, 0.12f, 0.1f, 1}};
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -2.2f : 2.2f;
        for (int unit = 0; unit < 4; ++unit) {
            const float z = -2.4f + 2.4f * static_cast<float>(unit);
            kit::box(w, s, "shelf", {x, 1.3f, z}, {1.4f, 2.6f, 2.0f}, {0.26f, 0.27f, 0.28f, 1});
            for (int level = 0; level < 4; ++level) {
                // Adding the three indexes shifts the colour by one for a step along, up or
                // across, so neighbours differ: left unit 0 has files[0] at the bottom, the unit
                // facing it files[1]. The remainder wraps, so left unit 1 at level 3 is back at
                // files[0].
                const Color c = files[(unit + level + side) % 4];
                // The boxes are thin slabs laid on the shelf's aisle side, 0.7 from its centre. An
                // offset of 0.72 with a thickness of 0.05 leaves about 0.045 showing; the sign
                // flips so that both rows face the aisle.
                const float face = side == 0 ? x + 0.72f : x - 0.72f;
                kit::box(w, s, "fileBoxes", {face, 0.35f + 0.6f * static_cast<float>(level), z}, {0.05f, 0.45f, 1.8f}, c);
            }
        }
    }
    kit::box(w, s, "ladder", {1.2f, 1.1f, 5.6f}, {0.5f, 2.2f, 0.08f}, {0.45f, 0.35f, 0.2f, 1}, {-10.0f, 0.0f, 0.0f});
    kit::box(w, s, "fallenFiles", {0.3f, 0.08f, 0.2f}, {0.5f, 0.16f, 0.35f}, files[0], {0.0f, 35.0f, 0.0f});
    kit::box(w, s, "papers", {-0.5f, 0.01f, 3.0f}, {0.4f, 0.02f, 0.3f}, {0.75f, 0.72f, 0.65f, 1}, {0.0f, -20.0f, 0.0f});
    // One bare bulb over the aisle, another far down it.
    kit::mesh(w, s, "bulbCord", Primitive::Cylinder, {-0.8f, 3.0f, 1.2f}, {0.02f, 0.2f, 0.02f}, kit::matte({0.05f, 0.05f, 0.05f, 1}));
    // lamp() lights this from y 2.6, 0.15 under the bulb's centre.
    lamp(w, s, "bareBulb", {-0.8f, 2.75f, 1.2f}, {0.18f, 0.22f, 0.18f}, kBulb, 1.3f, 6.5f);
    lamp(w, s, "bareBulb", {0.0f, 2.55f, 5.8f}, {0.15f, 0.18f, 0.15f}, kBulb, 0.6f, 4.0f);
}

} // namespace scenes::look::rooms
