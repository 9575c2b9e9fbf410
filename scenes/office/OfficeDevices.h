#pragma once
#include <vector>

namespace eng {
class GameObject;
class World;
} // namespace eng

class RoomControls;

namespace scenes::office {

// The two steel doors and the two door lights under `game`, each tapped through its
// DoorManager, with their sounds under `sounds`. The state lives in their animators, which
// `controls` drives.
// Each control wears a lamp of its state: red over a shut door, a glowing window on a lit switch.
void buildDevices(eng::World& world, eng::GameObject* game, eng::GameObject* sounds, RoomControls* controls);

// The doorways are dark: the Vorlan's door figures (left, then right) show only in their
// lamp's light, his eyes alone in the dark, nothing of him behind a shut door.
void darkenDoorways(RoomControls* controls, const std::vector<eng::GameObject*>& figures);

} // namespace scenes::office
