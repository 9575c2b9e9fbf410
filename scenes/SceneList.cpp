#include "scenes/SceneList.h"

#include "engine/core/SceneRegistry.h"
#include "engine/core/World.h"
#include "scenes/ending/EndingScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/office/OfficeScene.h"

namespace scenes {

// Build indices are the game's scene numbers; the names are what the pause menu reloads by.
void registerAll(eng::SceneRegistry& registry) {
    registry.add(0, "Menu", [](eng::World& w) { buildMenu(w); });
    // A new story starts in the same office as the later nights for now.
    registry.add(1, "FirstNight", [](eng::World& w) { buildOffice(w, false); });
    registry.add(2, "Office", [](eng::World& w) { buildOffice(w, false); });
    registry.add(3, "CustomNight", [](eng::World& w) { buildOffice(w, true); });
    registry.add(4, "Ending", [](eng::World& w) { buildEnding(w); });
}

} // namespace scenes
