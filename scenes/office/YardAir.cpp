/*
 * Swaps the world's render settings for the yard's air while enabled and restores the saved ones
 * on disable, with the linked objects shown and hidden alongside.
 */
#include "scenes/office/YardAir.h"

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"

namespace scenes::office {

void YardAir::OnEnable() {
    // Read before the yard's air overwrites them.
    const eng::RenderSettings& r = world().renderSettings();
    inside_ = {r.ambient, r.fog, r.fogColor, r.fogStart, r.fogEnd, r.post.on};
    saved_ = true;
    look::applyAtmosphere(world(), air);
    for (auto& o : along)
        if (eng::GameObject* g = o) g->SetActive(true);
}

void YardAir::OnDisable() {
    for (auto& o : along)
        if (eng::GameObject* g = o) g->SetActive(false);
    if (!saved_) return;
    saved_ = false;
    look::applyAtmosphere(world(), inside_);
}

} // namespace scenes::office
