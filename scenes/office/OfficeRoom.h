#pragma once

namespace eng {
class AudioListener;
class Camera;
class GameObject;
class World;
} // namespace eng

namespace scenes::office {

struct NightManagers;

// What the room hands on: the office's root "game", the player's view and ears, and the
// telephone on the desk.
struct OfficeRoom {
    eng::GameObject* game = nullptr;
    eng::Camera* roomCamera = nullptr;
    eng::AudioListener* listener = nullptr;
    eng::GameObject* telephone = nullptr;
};

// The guard's head with its turns and its dip to the monitor, the room with its side walls
// and doorways, the dark room of a power-out, and the telephone.
OfficeRoom buildOfficeRoom(eng::World& world, const NightManagers& night);

} // namespace scenes::office
