#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

class CCTV;

namespace scenes::office {

// The handset's lamp and the words of the night's call, under the clock on `hud`; a tap on
// the handset hangs up. The call's sound comes from the monitor's desk.
void buildTelephoneCall(eng::World& world, eng::GameObject* hud, eng::GameObject* phone, CCTV* cctv);

} // namespace scenes::office
