#pragma once
// The eight places the building's cameras watch, each its own shape, light and sound, so a
// glance at the monitor tells where he is.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Camera;
class GameObject;
class World;
} // namespace eng

namespace scenes::look {

constexpr int kCameraRoomSets = 8;
constexpr int kMaxRoomPoses = 3;

// Where a room's camera hangs and what it looks at, where he may stand in its sight, and
// what may be heard there. Positions are local to the room's object.
struct CameraRoomPlan {
    const char* title;          // as the camera map labels it
    eng::Vec3 cameraAt;
    eng::Vec3 lookAt;
    float fieldOfView;
    float farClip;              // short, so no room sees past its own walls into the next
    eng::Color dark;            // what the camera sees where nothing is
    eng::Vec3 poses[kMaxRoomPoses];
    float facing[kMaxRoomPoses];  // degrees about the vertical; 180 faces the camera end
    int poseCount;
    // The first four are the quiet ones the first night keeps to.
    std::vector<const char*> ambience;
    float ambienceVolume;
};

const CameraRoomPlan& cameraRoomPlan(int index);

// The name of room `index` as the camera map labels it ("Entrance", "Lobby", ...).
const char* cameraRoomTitle(int index);

// Builds room `index` under `room` (its object): floor, walls, furniture and lamps under a
// child "set", leaving the plan's poses clear and in its camera's sight. Indices wrap at eight.
eng::GameObject* dressCameraRoom(eng::World& world, eng::GameObject* room, int index);

// The room's own camera, placed and aimed as its plan says, on a child "camera", switched off.
eng::Camera* addCameraRoomCamera(eng::World& world, eng::GameObject* room, int index);

} // namespace scenes::look
