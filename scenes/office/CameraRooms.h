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

namespace scenes {

// What the office hands over: its own view, controls and listener, which the monitor
// switches off while it is up. Null entries can be wired on the CCTV afterwards.
struct OfficeForMonitor {
    eng::Camera* roomCamera = nullptr;
    eng::GameObject* roomCanvas = nullptr;
    eng::AudioListener* audListener = nullptr;
    // Where the night label `txt_day` and the first-night help `tutorButton` go (an
    // object inside the office's canvas); null puts them on the monitor's own canvas.
    eng::GameObject* hud = nullptr;
    // Where the monitor's speaker and the telephone's go, so they fall silent with the
    // office's other sounds; null keeps them under "CameraRooms".
    eng::GameObject* sounds = nullptr;
};

struct CameraRooms {
    CCTV* cctv = nullptr;
    eng::GameObject* root = nullptr;         // "CameraRooms": rooms, door figures
    eng::GameObject* monitorCanvas = nullptr; // canvas holding gameCanvas and the static
    eng::GameObject* gameCanvas = nullptr;    // the monitor layer; add its lower-monitor button here
    eng::GameObject* noiseObject = nullptr;
    std::vector<CameraView*> rooms;
    std::vector<eng::GameObject*> vorlanAtDoors;
};

// The eight camera rooms, the Vorlan's two door figures, the monitor layer with one
// camera-select button per room, the static overlay and the CCTV that runs them, under
// `parent`. The monitor starts lowered. Scene values that the night table does not
// overwrite are set here.
CameraRooms buildCameraRooms(eng::World& world, eng::GameObject* parent, const OfficeForMonitor& office);

} // namespace scenes
