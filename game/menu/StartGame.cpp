/*
 * Loads the first night's scene and writes no preference.
 */
#include "game/menu/StartGame.h"

#include "engine/core/World.h"
#include "game/SceneIds.h"

void StartGame::newGame() { world().loadScene(scene::kFirstNight.index); }
