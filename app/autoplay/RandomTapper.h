#pragma once
#include <random>

#include "app/autoplay/Screen.h"

namespace autoplay {

// A player who knows nothing: taps, presses and drags at random on whatever is on screen,
// buttons and bare places alike, about ten times a second.
class RandomTapper {
public:
    RandomTapper(Screen& screen, unsigned long long seed) : s_(screen), rng_(seed) {}

    // One frame, with perhaps a touch in it.
    void play();
    // Lifts a finger still down from a drag, so that another player can take over.
    void lift();

private:
    eng::Vec2 somewhere();
    bool aimAtButton(eng::Vec2& at);

    Screen& s_;
    std::mt19937_64 rng_;
    int dragFinger_ = 0;
    int dragFrames_ = 0;
    eng::Vec2 dragAt_{};
};

} // namespace autoplay
