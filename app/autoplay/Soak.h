#pragma once
#include <ostream>
#include <string>

#include "app/autoplay/Skill.h"

namespace autoplay {

// Nights back to back in one run of the game, from the menu through its Resume, on one
// data folder.
struct SoakPlan {
    int nights = 10;
    std::string dataDir;
    unsigned long long firstSeed = 1;
    int tapperEvery = 3;          // every K-th night is the random tapper's
    int arcadeEvery = 6;          // after every K-th night an arcade run each by both players; 0: none
    double tapperArcadeSeconds = 120;  // the tapper's time in the arcade before the arcade player ends its run
    double arcadeFightSeconds = 60;    // the arcade player's fight before he lets them come
    Skill skill;
    double limitSeconds = 1200;   // of game time from the menu to the menu; longer is a hang
};

// Plays the nights (and the arcade runs among them) and checks the store after each; 0 when
// every check held.
int runSoak(const SoakPlan& plan, std::ostream& out);

} // namespace autoplay
