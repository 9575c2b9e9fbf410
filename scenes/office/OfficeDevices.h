#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

class RoomControls;

namespace scenes::office {

// The two steel doors and the two door lights under `game`, each tapped through its
// DoorManager, with their sounds under `sounds`. The state lives in their animators, which
// `controls` drives.
void buildDevices(eng::World& world, eng::GameObject* game, eng::GameObject* sounds, RoomControls* controls);

} // namespace scenes::office
