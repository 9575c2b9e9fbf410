#include "game/office/SaveManager.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"

SaveManager* SaveManager::instance = nullptr;

void SaveManager::Awake() { instance = this; }

void SaveManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SaveManager::nextLvl() {
    eng::PrefStore& prefs = eng::World::current().prefs();
    int next = prefs.getInt("save", 1) + 1;
    prefs.setInt("save", next);
    currentLvl = next;
}
