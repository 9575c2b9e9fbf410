/*
 * Reads the stored death count once at start and switches one ending on and the other off: 12
 * deaths is still happy, 13 is bad.
 */
#include "game/ambient/ENDcheker.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"

void ENDcheker::Start() {
    deathCount = world().prefs().getInt(pref::kDeathCount, pref::kDeathCountDefault);
    const bool bad = deathCount > kMaxDeathsForHappyEnd;
    if (eng::GameObject* h = need(happyEnd, "happyEnd")) h->SetActive(!bad);
    if (eng::GameObject* b = need(BADEnd, "BADEnd")) b->SetActive(bad);
}
