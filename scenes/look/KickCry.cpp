/*
 * Calls kickv() once each time the desk's isHideGG turns true; with no desk it counts as false.
 */
#include "scenes/look/KickCry.h"

#include "game/ambient/randomVoiceLizard.h"
#include "game/office/CCTV.h"

namespace scenes::look {

void KickCry::Update() {
    const CCTV* desk = CCTV::instance;
    const bool hidden = desk && desk->isHideGG;
    if (hidden && !hidden_)
        if (randomVoiceLizard* v = voice) v->kickv();
    hidden_ = hidden;
}

} // namespace scenes::look
