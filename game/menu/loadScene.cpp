/*
 * Loads the menu scene when its UI action is called.
 */
#include "game/menu/loadScene.h"

#include "engine/core/World.h"
#include "game/SceneIds.h"

void loadScene::loadsc() { world().loadScene(scene::kMenu.index); }
