/*
 * Draws one walk at the start; the range excludes its upper end, so 1 to 4 come up and index
 * entries 0 to 3.
 */
#include "game/ambient/randomAnimation.h"

#include "engine/core/Random.h"

void randomAnimation::Start() {
    rand = eng::Random::Range(1, kWalkCount + 1);
    if (eng::Animator* a = need(animatorVorlan, "animatorVorlan")) a->SetBool(kWalks[rand - 1], true);
}
