#include "scenes/arcade/ArcadeScene.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/core/GameObject.h"
#include "game/arcade/BonusScript.h"
#include "game/economy/InitDeal.h"
#include "scenes/arcade/ArcadeArena.h"
#include "scenes/arcade/ArcadeAttackers.h"
#include "scenes/arcade/ArcadeGameOver.h"
#include "scenes/arcade/ArcadeHud.h"
#include "scenes/arcade/ArcadePickups.h"
#include "scenes/arcade/ArcadePlayer.h"
#include "scenes/look/HouseAdvert.h"
#include "scenes/office/OfficePause.h"

namespace scenes {

void buildArcade(eng::World& world) {
    arcade::buildArena(world);
    const std::vector<eng::GameObject*> pickups = arcade::buildPickups(world);
    arcade::buildAttackers(world, pickups);
    const arcade::ArcadePlayer player = arcade::buildArcadePlayer(world);
    const arcade::ArcadeHud hud = arcade::buildArcadeHud(world, player, arcade::buildGameOver(world));
    // Known from the start, so a pick-up walked into in the step it lands still counts.
    for (eng::GameObject* p : pickups) p->GetComponent<BonusScript>()->hpScript = hud.health;
    // The night's pause serves here too; its control goes with the player at the death.
    office::buildPause(world, player.controller);
    // The run's interstitials go through the same advert service as the night's.
    look::advertiseTheGame(world);
    world.create("adverts")->AddComponent<InitDeal>();
}

} // namespace scenes
