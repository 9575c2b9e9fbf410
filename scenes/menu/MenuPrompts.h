#pragma once
#include <vector>

namespace eng {
class Button;
class GameObject;
class World;
} // namespace eng

namespace scenes::menu {

// Over the menu `gmenu`, on `canvas`: the review prompt "otzyv1" (it takes the menu's place
// while the player has been counted once; a press of any of `counted` counts them), with
// "otzUrl" (rate: opens the store page) and "indadd" (not now), both bringing the menu back;
// and the one-time popup "qrv4UI" over the whole menu for another of the maker's games, with
// "storeGame1" and "close".
void buildMenuPrompts(eng::World& world, eng::GameObject* canvas, eng::GameObject* gmenu,
                      const std::vector<eng::Button*>& counted);

} // namespace scenes::menu
