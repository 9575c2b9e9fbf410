/*
 * Turns a tap into a timed toggle of one door or light. The tap calls press, and a coroutine calls
 * it again after kPulseSeconds; pressed swallows taps in between. press picks the RoomControls
 * click by index, or plays the error sound when the power is out.
 */
#include "game/office/DoorManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"

namespace Horror {

namespace {

constexpr float kPulseSeconds = 3.0f;

void play(eng::AudioSource* s) {
    if (s) s->Play();
}

// A missing EnergyGG counts as having power, so the device still works.
bool powerOut(const DoorManager& device) {
    EnergyGG* energy = device.need(EnergyGG::instance, "EnergyGG");
    return energy && energy->no_energy;
}

bool vorlanWaits(const DoorManager& device) {
    CCTV* cctv = device.need(CCTV::instance, "CCTV");
    return cctv && cctv->vorlanWaiting;
}

} // namespace

void DoorManager::OnPointerDown(const eng::PointerEvent& /*e*/) {
    if (pressed) return;
    pressed = true;
    press();
    StartCoroutine(courLightLeft());
}

void DoorManager::press() {
    RoomControls* c = need(contrl, "contrl");
    if (!c) return;
    switch (index) {
    case 0:
        if (powerOut(*this)) {
            play(aud_error);
        } else {
            c->OnLeftDoorClick();
        }
        break;
    case 1:
        if (powerOut(*this)) {
            play(aud_error);
        } else {
            c->OnRightDoorClick();
        }
        break;
    case 2:
        if (powerOut(*this)) {
            play(aud_error);
        } else {
            if (vorlanWaits(*this)) play(aud_pelko);
            c->OnLeftLightClick();
            // A right light that is still on goes off in the same press, so the two are not left
            // lit together. Case 3 mirrors this.
            if (c->lightRightOpen) c->OnRightLightClick();
        }
        break;
    case 3:
        if (powerOut(*this)) {
            play(aud_error);
        } else {
            if (vorlanWaits(*this)) play(aud_vexo);
            c->OnRightLightClick();
            if (c->lightLeftOpen) c->OnLeftLightClick();
        }
        break;
    default:
        eng::Log::line("DoorManager: index " + std::to_string(index) + " is not a device (0 to 3)");
        break;
    }
}

eng::Routine DoorManager::courLightLeft() {
    co_await eng::Wait(kPulseSeconds);
    pressed = false;
    // press does not look at pressed, only at the power: if that ran out during the wait, this
    // call plays the error sound instead of toggling.
    press();
}

} // namespace Horror
