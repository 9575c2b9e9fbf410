#pragma once
#include <SDL.h>

#include <map>
#include <optional>
#include <utility>

#include "engine/core/Math.h"

namespace eng {

class World;

// Window size in SDL's window units and in drawable pixels (they differ on high-DPI screens).
struct SdlViewport {
    int windowW = 1, windowH = 1;
    int pixelW = 1, pixelH = 1;
};

// SDL's mouse, finger and key events as the engine's touches and back key. Positions become
// pixels with the origin at the bottom-left. A touch reaches the game once: SDL's mouse
// events made up from touches, and touches made up from the mouse, are dropped.
class SdlInput {
public:
    static constexpr int kMouseFinger = 0;

    // True when the event was input and has been handled.
    bool handle(const SDL_Event& e, World& world, const SdlViewport& view);
    // Lifts every held finger (the app went to the background, the window lost the pointer).
    void cancelAll(World& world);
    // Where a real mouse is over the window, if one is.
    std::optional<Vec2> hover() const { return mouseInside_ ? std::optional<Vec2>(mouse_) : std::nullopt; }

private:
    int fingerFor(SDL_TouchID touch, SDL_FingerID finger, bool create);

    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    bool mouseDown_ = false;
    bool mouseInside_ = false;
    Vec2 mouse_;
};

} // namespace eng
