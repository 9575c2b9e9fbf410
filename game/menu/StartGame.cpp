#include "game/menu/StartGame.h"

#include "engine/core/World.h"

namespace {
constexpr int kFirstNightScene = 1;
}

void StartGame::newGame() { world().loadScene(kFirstNightScene); }
