#pragma once
#include <string>

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::look {

// When, after the win screen shows, the clock rolls over to 6 and the chime strikes.
constexpr float kWinRolloverSeconds = 1.1f;

// The win screen, full-screen under a canvas object: the clock standing at 5:59 rolls
// over to "6 AM" with a chime, then "You survived the night" fades in. Hidden; showing it
// plays it. Children: "backdrop", "clockFive", "clockSix", "survived", "chime" (audio
// source); animator state "Dawn".
eng::GameObject* buildWinScreen(eng::World& world, eng::GameObject* canvas, const std::string& name = "win_UI");

// The death screen, full-screen under a canvas object, taking every tap: black, a pair of
// eyes that open in the dark, the verdict and a low drone. Hidden; showing it plays it.
// Children: "backdrop", "eyes", "title", "subtitle", "drone" (audio source); animator
// state "Dark".
eng::GameObject* buildDeathScreen(eng::World& world, eng::GameObject* canvas, const std::string& name = "death_UI");

} // namespace scenes::look
