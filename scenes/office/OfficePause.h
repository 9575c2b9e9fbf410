#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::office {

// The night's pause, on a canvas "pauseCanvas" over everything: a control "pauseOn" in the top
// right corner, and "pause_ui" covering the screen and taking every tap, with "pauseOff" (resume), "restart" and
// "exit". The back key and coming back to the app open it too. The player's volumes apply here
// as well, for a night started without the menu.
void buildPause(eng::World& world, eng::GameObject* nightOverlay);

} // namespace scenes::office
