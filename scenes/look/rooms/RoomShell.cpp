/*
 * Builds the bare box of a room and the lamps seen in it, all parented to the given set. The
 * floor's top lies at y 0 and the walls are centred on the bounds, so half their thickness reaches
 * into the room.
 */
#include "scenes/look/rooms/RoomShell.h"

#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"

namespace scenes::look::rooms {

namespace {
constexpr float kWallThickness = 0.2f;
constexpr float kLampGlow = 0.9f;  // the fitting's own light, as a share of the lamp's colour
} // namespace

void roomShell(eng::World& w, eng::GameObject* set, const RoomBox& b) {
    const float cx = 0.5f * (b.left + b.right), cz = 0.5f * (b.near + b.far);
    const float width = b.right - b.left, depth = b.far - b.near, h = b.height;
    kit::box(w, set, "floor", {cx, -0.05f, cz}, {width, 0.1f, depth}, b.floor);
    kit::box(w, set, "wallLeft", {b.left, 0.5f * h, cz}, {kWallThickness, h, depth}, b.walls);
    kit::box(w, set, "wallRight", {b.right, 0.5f * h, cz}, {kWallThickness, h, depth}, b.walls);
    kit::box(w, set, "wallNear", {cx, 0.5f * h, b.near}, {width, h, kWallThickness}, b.walls);
    kit::box(w, set, "wallFar", {cx, 0.5f * h, b.far}, {width, h, kWallThickness}, b.walls);
    // Its underside is exactly at the room's height, and it takes the walls' colour darkened to
    // 0.6.
    if (b.ceiling) kit::box(w, set, "ceiling", {cx, h + 0.05f, cz}, {width, 0.1f, depth}, b.walls * eng::Color{0.6f, 0.6f, 0.6f, 1});
}

void lamp(eng::World& w, eng::GameObject* set, const char* name, eng::Vec3 at, eng::Vec3 fittingSize, eng::Color light,
          float intensity, float range) {
    const eng::Color glow{light.r * kLampGlow, light.g * kLampGlow, light.b * kLampGlow, 1};
    kit::mesh(w, set, name, eng::Primitive::Box, at, fittingSize, kit::glowing(light, glow));
    // The fixed drop of 0.15 keeps the source out of the fitting as long as that is less than 0.3
    // tall.
    kit::light(w, set, "light", {at.x, at.y - 0.15f, at.z}, light, intensity, range);
}

} // namespace scenes::look::rooms
