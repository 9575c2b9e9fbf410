#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

class CCTV;
class Pirozhok;

namespace scenes::office {

struct NightManagers;
struct OfficeHud;
struct OfficeRoom;

// The attacks on the office: the warning with its alarm and start button, the yard and its
// prowlers, the guard's first-person body with the pie launcher (hidden until he goes out),
// and the way back in.
void buildDefence(eng::World& world, const NightManagers& night, const OfficeRoom& room, const OfficeHud& hud,
                  CCTV* monitor, Pirozhok* kitchen);

} // namespace scenes::office
