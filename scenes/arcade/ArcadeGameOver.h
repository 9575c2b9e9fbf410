#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::arcade {

// `deathDruzhok`, the hidden template of the death scene: a camera that rises over the place
// where the player fell, so the crowd is seen closing in, the game-over sting, and the
// game-over panel (`ButtonsGOver`: the run's kills, the stored record, "PLAY AGAIN" `loadInd5`
// and "MENU" `loadInd0`). The panel starts, and banks the run, only when the copy is made.
eng::GameObject* buildGameOver(eng::World& world);

} // namespace scenes::arcade
