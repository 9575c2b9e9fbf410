#pragma once
#include <string>
#include <unordered_map>

#include "app/autoplay/Screen.h"
#include "app/autoplay/YardFight.h"

namespace autoplay {

// How an arcade run went, as its screens showed it.
struct ArcadeResult {
    bool started = false;   // the arcade came up
    bool ended = false;     // its game-over panel came up
    bool backInMenu = false;
    double seconds = 0.0;   // of game time from the arcade's start to the fall, adverts left out
    int score = -1;         // the panel's kills
    int record = -1;        // the panel's record
    int money = 0;          // the HUD's money, the run's take
};

// The arcade played from the menu: taps Arcade, turns towards the nearest ghoul still on
// its feet with the fire held, and once fallen reads the game-over panel and taps Menu. It
// picks nothing up on purpose and never walks; it sees what the frame shows and no more.
class ArcadeRun {
public:
    // He fights for `fightSeconds` of game time at most, then stands and lets them come.
    ArcadeRun(Screen& screen, double limitSeconds, double fightSeconds)
        : s_(screen), aim_(screen), limit_(limitSeconds), fight_(fightSeconds) {}

    // One step of at least a frame; false once the run is over (back in the menu, or given up
    // after `limitSeconds` of unscaled time).
    bool play();
    const ArcadeResult& result() const { return result_; }

private:
    bool fight();
    void holdFire();
    void letGo();
    // The nearest ghoul still coming, if one is in view.
    bool nearest(Screen::Sighting& out);

    // A ghoul that has stopped short of biting range is down: dying ones stand where they fell.
    struct Track {
        float distance = 0.0f;
        double movedAt = 0.0;
    };

    Screen& s_;
    YardFight aim_;
    double limit_;
    double fight_;
    double begunAt_ = -1.0;
    double panelAt_ = 0.0;
    double gameStart_ = 0.0;
    int fireFinger_ = 0;
    eng::Vec2 fireAt_{};
    std::unordered_map<eng::GameObject*, Track> tracks_;
    ArcadeResult result_;
};

// A run of the arcade in a fresh start of the game, from the menu.
struct ArcadePlan {
    unsigned long long seed = 1;
    double fps = 60.0;
    std::string dataDir;
    double limitSeconds = 1200.0;  // of unscaled time from the menu to the menu
    double fightSeconds = 600.0;   // of game time in the arcade before he stops fighting
};
ArcadeResult playArcade(const ArcadePlan& plan);

} // namespace autoplay
