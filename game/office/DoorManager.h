#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioSource;
} // namespace eng

class RoomControls;

namespace Horror {

// One door or light device on a tappable object: a tap toggles it for three seconds.
class DoorManager : public eng::Behaviour<DoorManager> {
public:
    eng::Ref<RoomControls> contrl;
    int index = 0;  // 0 left door, 1 right door, 2 left light, 3 right light
    eng::Ref<eng::AudioSource> aud_error;
    eng::Ref<eng::AudioSource> aud_pelko;
    eng::Ref<eng::AudioSource> aud_vexo;
    bool pressed = false;

    void press();

    // The tap on the device's object.
    bool wantsPointer() const override { return true; }
    void OnPointerDown(const eng::PointerEvent& e) override;

private:
    eng::Routine courLightLeft();
};

} // namespace Horror
