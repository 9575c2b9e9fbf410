#pragma once
#include <vector>

namespace eng {
class AudioListener;
class Camera;
class GameObject;
class World;
} // namespace eng

class CCTV;
class CameraView;

namespace scenes::office {

// What the office hands over: its own view, controls and listener, which the monitor
// switches off while it is up, and where the monitor's and the telephone's sound sources
// go so that they fall silent with the office's other sounds.
struct OfficeForMonitor {
    eng::Camera* roomCamera = nullptr;
    eng::GameObject* roomCanvas = nullptr;
    eng::AudioListener* audListener = nullptr;
    eng::GameObject* sounds = nullptr;
};

struct CameraRooms {
    CCTV* cctv = nullptr;
    eng::GameObject* root = nullptr;  // "CameraRooms": the CCTV, the rooms, the door figures
    std::vector<CameraView*> rooms;
    std::vector<eng::GameObject*> vorlanAtDoors;
};

// The eight camera rooms, the Vorlan's two door figures and the CCTV that runs them, under
// `parent`, with the CCTV's sounds. The monitor starts lowered. Scene values that the night
// table does not overwrite are set here.
CameraRooms buildCameraRooms(eng::World& world, eng::GameObject* parent, const OfficeForMonitor& office);

} // namespace scenes::office
