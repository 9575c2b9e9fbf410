#include "game/ambient/ENDcheker.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"

void ENDcheker::Start() {
    deathCount = world().prefs().getInt("deathCount", 0);
    const bool bad = deathCount > kMaxDeathsForHappyEnd;
    if (eng::GameObject* h = happyEnd.get()) {
        h->SetActive(!bad);
    } else {
        eng::Log::line("ENDcheker: happyEnd is not set in the ending scene");
    }
    if (eng::GameObject* b = BADEnd.get()) {
        b->SetActive(bad);
    } else {
        eng::Log::line("ENDcheker: BADEnd is not set in the ending scene");
    }
}
