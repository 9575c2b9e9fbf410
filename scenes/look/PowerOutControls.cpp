/*
 * While the power is out, keeps the dead controls hidden; when it returns, asks the room's
 * controls to set themselves again.
 */
#include "scenes/look/PowerOutControls.h"

#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"

namespace scenes::look {

void PowerOutControls::LateUpdate() {
    EnergyGG* e = need(energy, "energy");
    if (!e) return;
    const bool out = e->no_energy;
    if (out)
        for (auto& o : dead)
            if (eng::GameObject* g = o; g && g->activeSelf()) g->SetActive(false);
    // out_ still holds the previous pass's state, so this runs once per outage, when the power
    // returns.
    if (out_ && !out)
        if (RoomControls* c = need(controls, "controls")) c->chekPos();
    out_ = out;
}

} // namespace scenes::look
