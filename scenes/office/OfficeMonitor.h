#pragma once
#include "scenes/office/CameraRooms.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::office {

struct NightManagers;
struct OfficeHud;
struct OfficeRoom;

// The monitor and its camera rooms under the office's root, wired to the night's managers,
// with the control that lowers it. The night label and the help go on the HUD; the
// monitor's and the telephone's sounds under `sounds`.
CameraRooms buildMonitor(eng::World& world, const NightManagers& night, const OfficeRoom& room, const OfficeHud& hud,
                         eng::GameObject* sounds, bool customNight);

} // namespace scenes::office
