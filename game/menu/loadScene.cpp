#include "game/menu/loadScene.h"

#include "engine/core/World.h"

namespace {
constexpr int kMenuScene = 0;
}

void loadScene::loadsc() { world().loadScene(kMenuScene); }
