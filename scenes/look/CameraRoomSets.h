#pragma once
// The furniture of the camera rooms, so each of the eight reads as its own place on the
// monitor even in the dark.
#include <string>

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::look {

constexpr int kCameraRoomSets = 8;

// The name of room `index` as the camera map labels it ("Entrance", "Lobby", ...).
const char* cameraRoomTitle(int index);

// Dresses one camera room under `room` (its object): walls round it, a ceiling, a lamp
// fixture and the room's own furniture, under a child "set". It expects the room's floor
// as an 8 m square centred on the room's origin, the back wall at z = 4, the camera high
// in the (-x, -z) corner looking in, and leaves clear the places the Vorlan stands:
// around (-2, 2), (1.4, 1.4) and (0.6, 2.8). Indices wrap at eight.
eng::GameObject* dressCameraRoom(eng::World& world, eng::GameObject* room, int index);

} // namespace scenes::look
