/*
 * Builds the arcade's night yard out of primitive shapes, all under one "arena" object. Each
 * helper adds one group of things, and they share only the world, that root and the layout
 * constants. What bodies must stop against goes through kit::solid, while dressing goes through
 * kit::box or kit::mesh. Nothing is handed back to the caller: the spawn points carry a tag by
 * which other code can find them.
 */
#include "scenes/arcade/ArcadeArena.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "game/arcade/ArcadeTags.h"
#include "scenes/arcade/ArcadeLayout.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/Solids.h"
#include "scenes/look/Atmosphere.h"
#include "scenes/look/Palette.h"

namespace scenes::arcade {
namespace {

namespace pal = look::palette;
using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

// ---- the look of the place
constexpr Color kAsphalt{0.16f, 0.16f, 0.17f, 1};
constexpr Color kPaint{0.75f, 0.72f, 0.55f, 1};
constexpr Color kFence{0.3f, 0.32f, 0.3f, 1};
constexpr Color kBrick{0.3f, 0.2f, 0.17f, 1};
constexpr Color kShutter{0.2f, 0.22f, 0.25f, 1};
constexpr Color kPost{0.25f, 0.26f, 0.28f, 1};
constexpr Color kSodium{1.0f, 0.72f, 0.38f, 1};
constexpr Color kDrain{0.05f, 0.05f, 0.05f, 1};
constexpr Color kDrainGlow{0.5f, 0.05f, 0.03f, 1};  // something stirs down there
constexpr Color kCarColors[] = {{0.45f, 0.08f, 0.07f, 1}, {0.15f, 0.22f, 0.4f, 1}, {0.6f, 0.6f, 0.58f, 1},
                                {0.12f, 0.3f, 0.18f, 1}};
constexpr Color kGlass{0.06f, 0.08f, 0.1f, 1};
constexpr Color kTown{0.06f, 0.06f, 0.08f, 1};
constexpr Color kWindow{0.95f, 0.8f, 0.45f, 1};
constexpr Color kContainer[] = {{0.55f, 0.25f, 0.1f, 1}, {0.12f, 0.3f, 0.4f, 1}};

// ---- lamps: near enough that the nearest few always light the fight
constexpr float kLampHeight = 6.0f;
constexpr float kLampIntensity = 1.6f;
// The light hangs at 5.6 m, so a range of 18 m meets the ground about 17 m from the post. Posts 14
// m apart, such as the two at x = -18, therefore overlap.
constexpr float kLampRange = 18.0f;
constexpr Vec3 kLampAt[] = {{-18, 0, 0}, {18, 0, 0}, {-7, 0, 12}, {7, 0, -12}, {-18, 0, -14}, {18, 0, 14}};
constexpr Color kMoon{0.45f, 0.52f, 0.75f, 1};
constexpr float kMoonIntensity = 0.35f;

// The slab is 0.2 m thick and centred at y = -0.1, which puts its top exactly at y = 0, the level
// everything else stands on. It runs 1 m past the fence line on each side, so no gap opens under
// the fences.
void ground(eng::World& world, GameObject* root) {
    kit::solid(world, root, "asphalt", {0, -0.1f, 0}, {2 * kHalfWidth + 2, 0.2f, 2 * kHalfDepth + 2}, kAsphalt);
    // Bay lines of the two parked rows, painted just above the asphalt.
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 9; ++i) {
            // Nine lines from x = -26 to x = 26 mark out eight bays of 6.5 m in each row.
            const float x = -26.0f + 6.5f * static_cast<float>(i);
            kit::box(world, root, "bayLine", {x, 0.005f, side * kRowZ}, {0.12f, 0.01f, 5.0f}, kPaint);
        }
    kit::box(world, root, "laneLine", {0, 0.005f, 0}, {2 * kHalfWidth - 4, 0.01f, 0.15f}, kPaint);
}

// Shapes are placed by their centre, so a thing of height h that stands on the ground sits at h /
// 2. The north side gets no fence, as the warehouse closes it.
void boundary(eng::World& world, GameObject* root) {
    const float h = kFenceHeight;
    kit::solid(world, root, "fenceSouth", {0, h / 2, -kHalfDepth}, {2 * kHalfWidth, h, 0.2f}, kFence);
    kit::solid(world, root, "fenceWest", {-kHalfWidth, h / 2, 0}, {0.2f, h, 2 * kHalfDepth}, kFence);
    kit::solid(world, root, "fenceEast", {kHalfWidth, h / 2, 0}, {0.2f, h, 2 * kHalfDepth}, kFence);
    // Fence posts, so the fence reads as one and not as a wall.
    for (int i = 0; i <= 16; ++i) {
        // Seventeen posts at 4 m cover 64 m from the west corner, so the count and the pitch must
        // change together with kHalfWidth.
        const float x = -kHalfWidth + 4.0f * static_cast<float>(i);
        kit::box(world, root, "fencePost", {x, h / 2 + 0.1f, -kHalfDepth + 0.15f}, {0.15f, h + 0.2f, 0.15f}, kPost);
    }
    // The warehouse: a brick face with loading shutters and a lit sign over them.
    const float wallH = 9.0f;
    // The wall is 1 m deep and centred half a metre beyond kHalfDepth, so its face lies right on
    // the yard's edge.
    kit::solid(world, root, "warehouse", {0, wallH / 2, kHalfDepth + 0.5f}, {2 * kHalfWidth, wallH, 1.0f}, kBrick);
    for (int i = 0; i < 4; ++i) {
        const float x = -21.0f + 14.0f * static_cast<float>(i);
        // The shutter is 0.05 thick and sits 0.02 before the face: it stands out by 0.045 and is
        // sunk by 0.005, so the two surfaces never share a plane.
        kit::box(world, root, "shutter" + std::to_string(i), {x, 2.2f, kHalfDepth - 0.02f}, {5.0f, 4.4f, 0.05f}, kShutter);
        kit::mesh(world, root, "shutterLamp" + std::to_string(i), Primitive::Box, {x, 4.8f, kHalfDepth - 0.15f},
                  {0.8f, 0.15f, 0.3f}, kit::glowing(kSodium, kSodium));
    }
}

// Parts are placed in the car's own space, with the nose toward +z and the cabin set slightly
// back, so moving or turning the parent carries the whole car. The body fills 0.15 to 0.95 m and
// the cabin stands on it up to 1.55 m. Only the body is made solid.
void car(eng::World& world, GameObject* root, const std::string& name, Vec3 at, float yaw, Color paint) {
    GameObject* c = world.create(name, root);
    c->transform.localPosition = at;
    c->transform.localRotation = eng::Quat::euler(0, yaw, 0);
    kit::solid(world, c, "body", {0, 0.55f, 0}, {1.8f, 0.8f, 4.2f}, paint);
    kit::box(world, c, "cabin", {0, 1.25f, -0.2f}, {1.6f, 0.6f, 2.2f}, kGlass);
    kit::box(world, c, "roof", {0, 1.57f, -0.2f}, {1.62f, 0.06f, 2.0f}, paint);
    for (float s : {-1.0f, 1.0f})
        for (float z : {-1.35f, 1.35f})
            kit::mesh(world, c, "wheel", Primitive::Cylinder, {s * 0.85f, 0.32f, z}, {0.62f, 0.12f, 0.62f},
                      kit::matte({0.05f, 0.05f, 0.05f, 1}), {0, 0, 90});
}

void parked(eng::World& world, GameObject* root) {
    int n = 0;
    for (float side : {-1.0f, 1.0f})
        for (float x : kCarX) {
            // The far row is turned by 180 degrees, so both rows point their noses at the middle
            // lane. n runs on through both rows, which keeps the names unique, and n % 4 must
            // match the number of entries in kCarColors.
            car(world, root, "car" + std::to_string(n), {x, 0, side * kRowZ}, side > 0 ? 180.0f : 0.0f,
                kCarColors[n % 4]);
            ++n;
        }
    // Two containers at the ends of the middle lane, cover to dodge round.
    kit::solid(world, root, "container0", {-27.0f, 1.3f, 0}, {2.4f, 2.6f, 6.0f}, kContainer[0]);
    kit::solid(world, root, "container1", {27.0f, 1.3f, 0}, {2.4f, 2.6f, 6.0f}, kContainer[1]);
}

void lamps(eng::World& world, GameObject* root) {
    int n = 0;
    for (Vec3 at : kLampAt) {
        GameObject* post = world.create("lampPost" + std::to_string(n++), root);
        post->transform.localPosition = at;
        kit::solid(world, post, "pole", {0, kLampHeight / 2, 0}, {0.25f, kLampHeight, 0.25f}, kPost);
        kit::mesh(world, post, "lampHead", Primitive::Box, {0, kLampHeight, 0}, {0.9f, 0.18f, 0.5f},
                  kit::glowing(kSodium, kSodium));
        // The light hangs 0.4 m below the centre of the head, clear of its underside at 5.91 m,
        // and not inside the glowing box.
        kit::light(world, post, "lamp", {0, kLampHeight - 0.4f, 0}, kSodium, kLampIntensity, kLampRange);
    }
    // A directional light shines the same way everywhere, so only its rotation is set and its
    // position does not matter.
    GameObject* moon = world.create("moon", root);
    moon->transform.localRotation = eng::Quat::euler(50, -30, 0);
    auto* l = moon->AddComponent<eng::Light>();
    l->type = eng::LightType::Directional;
    l->color = kMoon;
    l->intensity = kMoonIntensity;
}

// The town behind the warehouse: dark blocks with a few lit windows, and the moon over them,
// so the sky above the wall is a place and not a void.
void skyline(eng::World& world, GameObject* root) {
    GameObject* town = world.create("skyline", root);
    for (int i = 0; i < 9; ++i) {
        const float x = -60.0f + 15.0f * static_cast<float>(i);
        // The remainder spreads the heights without a random source, so the town is the same on
        // each build: 14, 30 or 18 m and so on, in the repeating order 14, 22, 30, 18, 26.
        const float h = 14.0f + static_cast<float>((i * 7) % 5) * 4.0f;
        const float z = kHalfDepth + 16.0f + static_cast<float>(i % 3) * 6.0f;
        GameObject* block = world.create("block" + std::to_string(i), town);
        block->transform.localPosition = {x, 0, z};
        kit::box(world, block, "walls", {0, h / 2, 0}, {12.0f, h, 8.0f}, kTown);
        for (int w = 0; w < 6; ++w) {
            // This skips one or two of the six windows in a block. In block 0 they are w = 0 and w
            // = 4, where the sums 0 and 12 divide by 4.
            if ((i + w * 3) % 4 == 0) continue;  // dark rooms
            const float wx = -4.0f + 1.6f * static_cast<float>(w);
            const float wy = h - 3.0f - 2.5f * static_cast<float>((w + i) % 4);
            // The walls are 8 m deep, so their yard side is at z = -4 and the panes float just in
            // front of it. Windows on the north side would not be seen, so none are made.
            kit::mesh(world, block, "window", Primitive::Box, {wx, wy, -4.05f}, {0.8f, 1.1f, 0.05f},
                      kit::glowing(kWindow, kWindow));
        }
    }
    auto moonLook = kit::glowing({0.9f, 0.92f, 1.0f, 1}, {0.75f, 0.8f, 0.9f, 1});
    // Unlit, so the disc keeps its own brightness whatever lamps or moonlight the scene has.
    moonLook->unlit = true;
    kit::mesh(world, town, "moonDisc", Primitive::Sphere, {-45.0f, 48.0f, 110.0f}, Vec3::one() * 7.0f, moonLook);
}

// The attackers climb out of the storm drains; each faces the middle of the yard. The lane
// the player faces at the start comes first.
void spawnPoints(eng::World& world, GameObject* root) {
    int n = 0;
    for (float side : {1.0f, -1.0f})
        for (float x : kPointX) {
            // n is not reset between the lanes, so the points of the +z lane get the lowest
            // numbers and are created first.
            GameObject* p = world.create("point" + std::to_string(n++), root);
            p->tag = ::arcade::kPointTag;
            p->transform.localPosition = {x, 0, side * kLaneZ};
            p->transform.localRotation = eng::Quat::euler(0, side > 0 ? 180.0f : 0.0f, 0);
            kit::mesh(world, p, "drain", Primitive::Cylinder, {0, 0.01f, 0}, {1.4f, 0.01f, 1.4f},
                      kit::glowing(kDrain, kDrainGlow));
        }
}

} // namespace

void buildArena(eng::World& world) {
    GameObject* root = world.create("arena");
    ground(world, root);
    boundary(world, root);
    parked(world, root);
    lamps(world, root);
    spawnPoints(world, root);
    skyline(world, root);
    look::Atmosphere air;
    air.ambient = {0.2f, 0.2f, 0.24f, 1};
    air.fog = true;
    air.fogColor = pal::kNight;
    // Fog begins 25 m from the viewer, so a fight close by stays clear, and is complete at 110 m,
    // which lets the town fade into the night colour.
    air.fogStart = 25.0f;
    air.fogEnd = 110.0f;
    look::applyAtmosphere(world, air);
}

} // namespace scenes::arcade
