/*
 * Keeps the notice up while the refusal sound plays and for `seconds` of unscaled time after it
 * stops.
 */
#include "scenes/menu/MenuShopNotice.h"

#include "engine/core/Time.h"

namespace scenes::menu {

void MenuShopNotice::LateUpdate() {
    eng::AudioSource* source = refusal.get();
    // Refilled on every frame of the sound, so another refusal restarts the full wait.
    if (source && source->isPlaying()) left_ = seconds;
    left_ -= eng::Time::unscaledDeltaTime();
    if (eng::GameObject* n = notice.get(); n && n->activeSelf() != (left_ > 0.0f)) n->SetActive(left_ > 0.0f);
}

} // namespace scenes::menu
