#pragma once
#include <string>

#include "app/autoplay/Screen.h"

namespace autoplay {

// How a night ended, as the screen told it.
struct NightResult {
    int night = 0;
    bool won = false;
    bool ended = false;     // false: the night was still going when the time ran out
    std::string cause;      // of a death: vorlan, window, musicBox, hunger, thirst, dark, yard
    double seconds = 0.0;   // of game time in the office, adverts left out
    int powerAt6 = -1;
};

// Follows one night in the office frame by frame: what the bars, the box, the power and the
// screamers showed just before it ended tells the cause of a death.
class NightWatch {
public:
    NightWatch(Screen& screen, int night);

    // Looks once; true when the night is over (then `result` holds how).
    bool look();
    const NightResult& result() const { return result_; }

private:
    bool streetScreamer();

    Screen& s_;
    NightResult result_;
    float hunger_ = 1.0f;
    float thirst_ = 1.0f;
    float box_ = 1.0f;
    bool dark_ = false;
    bool yard_ = false;
    long long frames_ = 0;
};

} // namespace autoplay
