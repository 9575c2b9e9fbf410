#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

class CCTV;

namespace scenes::office {

struct NightManagers;
struct OfficeHud;
struct OfficeRoom;

// The monitor: its camera rooms under the office's root, and its screen above the office's
// controls (the picture's frame, the recording mark, the camera map, the control that lowers
// it, the static), wired to the night's managers. The night label and the first night's
// help go on the HUD; the monitor's and the telephone's sounds under `sounds`.
CCTV* buildMonitor(eng::World& world, const NightManagers& night, const OfficeRoom& room, const OfficeHud& hud,
                   eng::GameObject* sounds, bool customNight);

} // namespace scenes::office
