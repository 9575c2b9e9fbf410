#include "scenes/menu/NewGameAsk.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/menu/LoadManager.h"

namespace scenes::menu {

void NewGameAsk::askNewGame() {
    // Nothing to lose on the first night: start at once.
    if (world().prefs().getInt(pref::kSave, pref::kSaveDefault) > 1) {
        eng::show(panel, true);
        return;
    }
    confirmNewGame();
}

void NewGameAsk::confirmNewGame() {
    eng::show(panel, false);
    if (LoadManager* m = need(menu, "menu")) m->newGame();
}

void NewGameAsk::cancelNewGame() { eng::show(panel, false); }

} // namespace scenes::menu
