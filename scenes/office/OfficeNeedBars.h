#pragma once

namespace eng {
class World;
} // namespace eng

class CCTV;
class Pirozhok;

namespace scenes::office {

struct NightManagers;
struct OfficeHud;

// The guard's hunger and thirst: two bars under the clock on the HUD (hidden with the rest of
// it by a death or the win), each with its refill offer, and on the monitor the controls that
// eat a pie or drink a tea while he stands on the watched camera.
void buildNeedBars(eng::World& world, const NightManagers& night, const OfficeHud& hud, CCTV* cctv, Pirozhok* kitchen);

} // namespace scenes::office
