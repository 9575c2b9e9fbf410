#pragma once
// What every camera room is made of before its furniture: a floor, four walls, a ceiling.
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::look::rooms {

constexpr eng::Color kMetal{0.3f, 0.31f, 0.33f, 1};  // shelving, rails, posts and legs

struct RoomBox {
    float left, right;   // x of the side walls
    float near, far;     // z of the wall behind the camera and the one it faces
    float height;
    eng::Color floor;
    eng::Color walls;
    bool ceiling = true;
};

// Named "floor", "wallLeft", "wallRight", "wallNear", "wallFar" and "ceiling", so a room's
// own furniture is everything else.
void roomShell(eng::World& w, eng::GameObject* set, const RoomBox& box);

// A lamp that can be seen: its glowing fitting, and the light it gives.
void lamp(eng::World& w, eng::GameObject* set, const char* name, eng::Vec3 at, eng::Vec3 fittingSize, eng::Color light,
          float intensity, float range);

// The dressing of each place, under its "set".
void entrance(eng::World& w, eng::GameObject* set);
void lobby(eng::World& w, eng::GameObject* set);
void stairwell(eng::World& w, eng::GameObject* set);
void archive(eng::World& w, eng::GameObject* set);
void canteen(eng::World& w, eng::GameObject* set);
void corridor(eng::World& w, eng::GameObject* set);
void storeroom(eng::World& w, eng::GameObject* set);
void officeHallway(eng::World& w, eng::GameObject* set);

} // namespace scenes::look::rooms
