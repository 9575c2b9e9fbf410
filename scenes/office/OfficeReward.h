#pragma once

namespace eng {
class World;
}

class CCTV;

namespace scenes::office {

struct OfficeHud;

// The office's adverts: the network's set-up (the clock's interstitials), the rewarded
// videos, and the offers that use them: the power bonus on the HUD, and the desk's hunger
// and thirst offers.
void buildOfficeRewards(eng::World& world, const OfficeHud& hud, CCTV* desk);

} // namespace scenes::office
