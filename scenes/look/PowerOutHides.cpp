/*
 * Copies the power state onto the held objects in LateUpdate, calling SetActive only where an
 * object's own flag differs.
 */
#include "scenes/look/PowerOutHides.h"

#include "game/office/EnergyGG.h"

namespace scenes::look {

void PowerOutHides::LateUpdate() {
    const EnergyGG* e = need(energy, "energy");
    if (!e) return;
    const bool shown = !e->no_energy;
    for (auto& o : held)
        if (eng::GameObject* g = o; g && g->activeSelf() != shown) g->SetActive(shown);
}

} // namespace scenes::look
