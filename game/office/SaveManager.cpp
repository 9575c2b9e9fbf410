/*
 * Moves the saved story night on by one and keeps the new number in currentLvl as well.
 */
#include "game/office/SaveManager.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/Counters.h"
#include "game/PrefKeys.h"

void SaveManager::nextLvl() {
    eng::PrefStore& prefs = world().prefs();
    int next = counter::saturatingAdd(prefs.getInt(pref::kSave, pref::kSaveDefault));
    prefs.setInt(pref::kSave, next);
    currentLvl = next;
}
