/*
 * Swaps the death's chosen screamer for this component's own, a single time.
 */
#include "scenes/look/VexoScreamer.h"

#include "game/office/deathScream.h"

namespace scenes::look {

void VexoScreamer::LateUpdate() {
    if (shown_) return;
    deathScream* d = need(dying, "dying");
    if (!d || !d->vexo || !d->dying()) return;
    eng::GameObject* own = need(screamer, "screamer");
    if (!own) return;
    // Set only once both references are found; until then each frame tries again.
    shown_ = true;
    for (auto* list : {&d->screamers, &d->screamersStreet})
        for (auto& s : *list)
            if (s && s->activeSelf()) s->SetActive(false);
    own->SetActive(true);
}

} // namespace scenes::look
