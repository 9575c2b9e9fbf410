/*
 * Plays a sound on the frame a group's alpha falls from above zero to nothing.
 */
#include "scenes/arcade/BonusEndChime.h"

namespace scenes::arcade {

void BonusEndChime::LateUpdate() {
    eng::CanvasGroup* g = group;
    if (!g) return;
    const bool shown = g->alpha > 0.0f;
    if (shown_ && !shown)
        if (eng::AudioSource* a = aud) a->Play();
    shown_ = shown;
}

} // namespace scenes::arcade
