#pragma once
#include <string>

#include "app/autoplay/NightWatch.h"
#include "app/autoplay/Skill.h"

namespace autoplay {

// One story night to play from 12 in a fresh run of the game.
struct NightPlan {
    int night = 1;
    unsigned long long seed = 1;
    Skill skill;
    double fps = 60.0;
    std::string dataDir;           // the store's folder, reused night after night
    double limitSeconds = 900.0;   // of game time; a night longer than this is reported unfinished
};

struct NightRun {
    NightResult result;
    long long taps = 0;
};

// Saves the night as the one to play, loads its office and plays it to its end.
NightRun playStoryNight(const NightPlan& plan);

} // namespace autoplay
