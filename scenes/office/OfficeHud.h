#pragma once

namespace eng {
class Button;
class GameObject;
class World;
} // namespace eng

namespace scenes::office {

struct NightManagers;

// What the overlay hands on: the canvas "totalCanvas", the clock and power layer "hud"
// (always shown) and the office's own controls "roomCanvas" (hidden while the monitor is up).
struct OfficeHud {
    eng::GameObject* totalCanvas = nullptr;
    eng::GameObject* hud = nullptr;
    eng::GameObject* roomCanvas = nullptr;
    eng::Button* kitchenHatch = nullptr;  // "pirogButton", facing back; the kitchen binds it
};

// The screen overlay: clock, power, the drinks shelf, and the office controls (raise the
// monitor, the door hints, the kitchen hatch, the turns). Their sounds go under `sounds`.
OfficeHud buildHud(eng::World& world, const NightManagers& night, eng::GameObject* sounds);

} // namespace scenes::office
