/*
 * Holds a fixed table of eight camera rooms and builds either a room's scenery or its camera from
 * an index. Every lookup goes through wrap(), so title, plan, scenery and camera agree for any
 * index. dressCameraRoom() and addCameraRoomCamera() each add a separate child to the room object
 * and do not depend on each other, so their order is free. Calling either twice on one room adds a
 * second child.
 */
#include "scenes/look/CameraRoomSets.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "scenes/look/rooms/RoomShell.h"

namespace scenes::look {
namespace {

using eng::Vec3;

constexpr float kCloseFar = 16.0f;   // a room seen whole from one corner
// The corridor's farthest pose, at z 11, is already 13.6 along z from its camera at -2.6, which
// would leave little of kCloseFar's 16 for what lies behind it.
constexpr float kStreetFar = 30.0f;  // out of doors and down the long corridor

// Each place from where its camera would really hang: the street from across the road, the
// stairs from the top of the shaft, the corridor and the archive's aisle from their ends.
const CameraRoomPlan kPlans[kCameraRoomSets] = {
    {"Entrance", {-5.5f, 3.6f, -4.5f}, {0.8f, 1.2f, 3.0f}, 62.0f, kStreetFar, {0.02f, 0.03f, 0.07f, 1},
     {{0.5f, 0.12f, 3.0f}, {2.6f, 0.12f, 2.6f}, {-1.2f, 0.0f, 0.8f}}, {190.0f, 215.0f, 160.0f}, 3,
     {"ambience_hall", "glass_knock", "light_buzz", "ambience_office", "door"}, 0.6f},
    {"Lobby", {-4.5f, 3.1f, -4.0f}, {0.8f, 1.0f, 2.4f}, 66.0f, kCloseFar, {0, 0, 0, 1},
     {{0.3f, 0.0f, 1.4f}, {-1.8f, 0.0f, 3.6f}, {-0.8f, 0.0f, -0.5f}}, {190.0f, 170.0f, 215.0f}, 3,
     {"ambience_office", "light_buzz", "ambience_hall", "glass_knock", "door", "footsteps"}, 0.6f},
    {"Stairs", {-2.6f, 5.6f, -2.6f}, {0.8f, 1.0f, 1.5f}, 70.0f, kCloseFar, {0, 0, 0, 1},
     {{-1.2f, 0.0f, 1.8f}, {1.5f, 2.2f, 3.2f}, {0.3f, 0.0f, 0.0f}}, {160.0f, 200.0f, 180.0f}, 3,
     {"ambience_hall", "light_buzz", "glass_scrape", "ambience_office", "door", "footsteps"}, 0.7f},
    {"Archive", {0.6f, 2.9f, -4.7f}, {-0.2f, 0.9f, 3.0f}, 60.0f, kCloseFar, {0, 0, 0, 1},
     {{0.0f, 0.0f, 2.4f}, {-0.4f, 0.0f, 4.6f}, {0.5f, 0.0f, 0.8f}}, {180.0f, 170.0f, 195.0f}, 3,
     {"ambience_office", "glass_scrape", "light_buzz", "ambience_hall", "footsteps"}, 0.6f},
    {"Canteen", {4.6f, 2.9f, -4.2f}, {-1.0f, 0.9f, 2.2f}, 66.0f, kCloseFar, {0, 0, 0, 1},
     {{-2.6f, 0.0f, 2.0f}, {-0.8f, 0.0f, 3.4f}, {-1.0f, 0.0f, -0.6f}}, {125.0f, 150.0f, 110.0f}, 3,
     {"ambience_kitchen", "kettle", "light_buzz", "glass_knock", "footsteps"}, 0.6f},
    {"Corridor", {1.0f, 2.5f, -2.6f}, {-0.15f, 1.0f, 10.0f}, 55.0f, kStreetFar, {0, 0, 0, 1},
     {{0.0f, 0.0f, 6.0f}, {-0.5f, 0.0f, 11.0f}, {0.4f, 0.0f, 3.2f}}, {180.0f, 175.0f, 190.0f}, 3,
     {"light_buzz", "ambience_hall", "ambience_office", "glass_knock", "door", "footsteps"}, 0.7f},
    {"Storage", {-4.0f, 2.8f, -3.6f}, {0.8f, 0.8f, 2.4f}, 64.0f, kCloseFar, {0, 0, 0, 1},
     {{0.6f, 0.0f, 2.6f}, {-1.6f, 0.0f, 3.0f}, {1.5f, 0.0f, 0.4f}}, {215.0f, 200.0f, 225.0f}, 3,
     {"glass_scrape", "ambience_hall", "light_buzz", "ambience_office", "door", "footsteps"}, 0.7f},
    {"Hallway", {1.6f, 2.7f, -3.7f}, {-0.3f, 1.0f, 5.0f}, 62.0f, kCloseFar, {0, 0, 0, 1},
     {{-0.8f, 0.0f, 3.8f}, {0.6f, 0.0f, 1.6f}, {0.0f, 0.0f, 5.6f}}, {185.0f, 195.0f, 180.0f}, 3,
     {"ambience_hall", "light_buzz", "glass_knock", "ambience_office", "door", "footsteps"}, 0.8f},
};

// In C++ the remainder keeps the sign of the dividend, hence the second step: -1 gives -1, then 7,
// and stays 7, while 8 gives 0. The result is always 0 to 7.
int wrap(int index) { return ((index % kCameraRoomSets) + kCameraRoomSets) % kCameraRoomSets; }

} // namespace

// The reference points into the static table, so it stays valid after the call and nothing is
// copied.
const CameraRoomPlan& cameraRoomPlan(int index) { return kPlans[wrap(index)]; }

const char* cameraRoomTitle(int index) { return cameraRoomPlan(index).title; }

eng::GameObject* dressCameraRoom(eng::World& world, eng::GameObject* room, int index) {
    eng::GameObject* set = world.create("set", room);
    // The cases must keep the order of kPlans, or a room would be built for another room's camera
    // and poses. After wrap() only 7, the hallway, reaches the default.
    switch (wrap(index)) {
    case 0: rooms::entrance(world, set); break;
    case 1: rooms::lobby(world, set); break;
    case 2: rooms::stairwell(world, set); break;
    case 3: rooms::archive(world, set); break;
    case 4: rooms::canteen(world, set); break;
    case 5: rooms::corridor(world, set); break;
    case 6: rooms::storeroom(world, set); break;
    default: rooms::officeHallway(world, set); break;
    }
    return set;
}

eng::Camera* addCameraRoomCamera(eng::World& world, eng::GameObject* room, int index) {
    const CameraRoomPlan& plan = cameraRoomPlan(index);
    eng::GameObject* cam = world.create("camera", room);
    cam->transform.localPosition = plan.cameraAt;
    // Only the direction between the two points counts. For the lobby it is {5.3, -2.1, 6.4}, so
    // the camera looks across the room and down.
    cam->transform.localRotation = eng::Quat::lookRotation(plan.lookAt - plan.cameraAt);
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->fieldOfView = plan.fieldOfView;
    camera->farClip = plan.farClip;
    camera->clearColor = plan.dark;
    camera->depth = 1.0f;
    // All the room cameras share the same depth, so depth cannot choose between them; whoever
    // shows a room has to enable its camera.
    camera->setEnabled(false);
    return camera;
}

} // namespace scenes::look
