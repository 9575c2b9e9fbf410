#pragma once
// A store that has been past its first start: the promotion popup, which stands over the whole
// menu until it is closed, was closed long ago.
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "tests/support/GameWorld.h"

namespace testing_support {

inline void pastFirstStart(eng::World& world) { world.prefs().setInt(pref::kQrv4, 1); }

// The menu as such a store opens it, one frame in.
inline void openMenuPastFirstStart(GameWorld& game) {
    pastFirstStart(game.world);
    game.load(scene::kMenu.index);
    game.frames(1);
}

} // namespace testing_support
