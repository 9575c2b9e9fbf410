#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::office {

struct OfficeHud;
struct OfficeRoom;

// The music box: a small box on the desk, its melody under `sounds`, and its panel "canv"
// on the overlay that stays up whichever way the guard faces: the level "timerImage", the
// hold-to-wind control "pointDown" and the warning "pods". `TimerShkatulka` sits on a root
// object of its own.
void buildMusicBox(eng::World& world, const OfficeRoom& room, const OfficeHud& hud, eng::GameObject* sounds);

} // namespace scenes::office
