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
    // Turns the view one step (a frame at least) towards a point on screen of a figure
    // `distance` away; true when it was in the sights already. The arcade aims with it too.
    bool steer(eng::Vec2 at, float distance);
    // One step of turning round while nobody is in view.
    void scan();

private:
    struct Turn {
        float yaw = 0.0f, pitch = 0.0f;  // degrees still to turn
    };
    Turn turnTo(eng::Vec2 at);
    bool onTarget(eng::Vec2 at, float distance);
    bool aimAndThrow();
    void look(float dx, float dy);

    Screen& s_;
    int scanSign_ = 1;
    double lastThrowAt_ = -100.0;
    eng::Vec2 travel_{};  // of the held thumb since it went down
};

} // namespace autoplay
