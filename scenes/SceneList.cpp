#include "scenes/SceneList.h"

#include <functional>
#include <utility>

#include "engine/core/SceneRegistry.h"
#include "engine/core/World.h"
#include "game/SceneIds.h"
#include "scenes/arcade/ArcadeScene.h"
#include "scenes/ending/EndingScene.h"
#include "scenes/firstnight/FirstNightScene.h"
#include "scenes/kit/Language.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/office/OfficeScene.h"
#include "scenes/range/WeaponRangeScene.h"

namespace scenes {

namespace {
// Each scene holds the language keeper first, so its labels find their texts as they wake.
void add(eng::SceneRegistry& registry, SceneId id, std::function<void(eng::World&)> build) {
    registry.add(id.index, id.name, [build = std::move(build)](eng::World& w) {
        kit::localization(w);
        build(w);
    });
}
} // namespace

// Build indices are the game's scene numbers; the names are what the pause menu reloads by.
void registerAll(eng::SceneRegistry& registry) {
    add(registry, scene::kMenu, [](eng::World& w) { buildMenu(w); });
    add(registry, scene::kFirstNight, [](eng::World& w) { buildFirstNight(w); });
    add(registry, scene::kOffice, [](eng::World& w) { buildOffice(w, false); });
    add(registry, scene::kCustomNight, [](eng::World& w) { buildOffice(w, true); });
    add(registry, scene::kEnding, [](eng::World& w) { buildEnding(w); });
    add(registry, scene::kArcade, [](eng::World& w) { buildArcade(w); });
    add(registry, scene::kWeaponRange, [](eng::World& w) { buildWeaponRange(w); });
}

} // namespace scenes
