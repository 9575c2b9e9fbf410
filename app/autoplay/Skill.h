#pragma once

namespace autoplay {

// How quickly and how reliably the player answers what he sees.
struct Skill {
    double reaction = 0.45;     // seconds from seeing to acting, on average
    double jitter = 0.15;       // spread of that delay, as a fraction either side
    double lateChance = 0.05;   // chance that an action comes late ...
    double lateSeconds = 2.5;   // ... by up to this much more
    bool acts = true;           // false: nobody touches the game
};

} // namespace autoplay
