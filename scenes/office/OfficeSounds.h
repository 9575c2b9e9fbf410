#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::office {

struct NightManagers;

// "souns": the office's sounds, hidden as a whole when the night ends. Holds the night's
// refusal and the room's hum; the other builders add theirs under it.
eng::GameObject* buildOfficeSounds(eng::World& world, const NightManagers& night);

} // namespace scenes::office
