/*
 * Late in each frame, switches the bars so that the lowest litBars() of them are lit.
 */
#include "scenes/look/UsageMeter.h"

#include <algorithm>

#include "game/office/EnergyGG.h"

namespace scenes::look {

int UsageMeter::litBars() const {
    const EnergyGG* e = energy;
    if (!e || e->no_energy) return 0;  // nothing draws in a power-out
    // With four bars, a usage of 0 still lights one and 6 lights four.
    return std::clamp(e->usage, 1, static_cast<int>(lit.size()));
}

void UsageMeter::LateUpdate() {
    if (!need(energy, "energy")) return;
    const int n = litBars();
    for (std::size_t i = 0; i < lit.size(); ++i)
        if (eng::GameObject* bar = lit[i]; bar && bar->activeSelf() != (static_cast<int>(i) < n)) bar->SetActive(static_cast<int>(i) < n);
}

} // namespace scenes::look
