#pragma once

namespace eng {
class AudioSource;
class GameObject;
class World;
} // namespace eng

class Pirozhok;

namespace scenes::office {

struct OfficeHud;
struct OfficeRoom;

// The kitchen behind the guard: its managers on "Kitchen" (never hidden), the corner with its
// cut-scenes, the panel the back-wall hatch opens, and the moulding, oven and kettle cards
// over the view. Its sounds go under `sounds`.
Pirozhok* buildKitchen(eng::World& world, const OfficeRoom& room, const OfficeHud& hud, eng::GameObject* sounds);

} // namespace scenes::office
