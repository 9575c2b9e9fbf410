/*
 * Plays the gulp while the count is below the shelf's size, and only reads that count.
 */
#include "scenes/office/BottleGulp.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"

namespace scenes::office {

void BottleGulp::drink() {
    EnergyGG* e = energy;
    // With bottles at 4, a rom of 3 still gulps and 4 does not.
    if (!e || e->rom >= bottles) return;
    if (eng::AudioSource* a = gulp) a->Play();
}

} // namespace scenes::office
