/*
 * Copies the source's activeInHierarchy, parents included, to the target's own flag, calling
 * SetActive only on a change.
 */
#include "scenes/look/MirrorShown.h"

namespace scenes::look {

void MirrorShown::LateUpdate() {
    eng::GameObject* from = source;
    eng::GameObject* to = target;
    if (!from || !to) return;
    const bool shown = from->activeInHierarchy();
    if (to->activeSelf() != shown) to->SetActive(shown);
}

} // namespace scenes::look
