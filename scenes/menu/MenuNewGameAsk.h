#pragma once

namespace eng {
class Button;
class GameObject;
class World;
} // namespace eng

class LoadManager;

namespace scenes::menu {

// The question New game asks over a saved night: a shade over the menu that takes every tap,
// a card with the question and its two answers, confirmNewGame and cancelNewGame. Takes over
// the button's action; built before anything else counts its taps.
void buildNewGameAsk(eng::World& world, eng::GameObject* canvas, LoadManager* menu, eng::Button* newGame);

} // namespace scenes::menu
