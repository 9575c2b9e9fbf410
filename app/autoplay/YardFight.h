#pragma once
#include "app/autoplay/Screen.h"

namespace autoplay {

// Out in the yard: turns towards the nearest prowler still coming, throws when he is in the
// sights, and goes back in once the way is shown. He sees what the frame shows and nothing else.
class YardFight {
public:
    explicit YardFight(Screen& screen) : s_(screen) {}

    // True while the guard is out (the launcher's button is on screen).
    bool out();
    // One look and at most one throw; steps at least one frame.
    void fight();

private:
    bool aimAndThrow();
    void look(float dx, float dy);

    Screen& s_;
    int scanSign_ = 1;
    double lastThrowAt_ = -100.0;
    eng::Vec2 travel_{};  // of the held thumb since it went down
};

} // namespace autoplay
