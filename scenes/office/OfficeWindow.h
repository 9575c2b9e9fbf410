#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::office {

struct NightManagers;
struct OfficeHud;
struct OfficeRoom;

// The window in the front wall beside the monitor and the intruder who comes to it: the
// figure "vexo" (tap him), the hint "podskazka" on the overlay, the glass's sounds under
// `sounds`, and his own screamer for a death at the window. `VexoEnemy` sits on a root
// object of its own.
void buildWindow(eng::World& world, const NightManagers& night, const OfficeRoom& room, const OfficeHud& hud,
                 eng::GameObject* sounds);

} // namespace scenes::office
