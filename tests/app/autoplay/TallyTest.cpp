// The autoplayer's report: nights counted per night and overall, deaths by cause.
#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay/Tally.h"

namespace {

// Builds finished nights by hand, adds them to a tally and checks both its counters and its
// printed report. The two helpers fill in what a won or lost night carries, and the one test mixes
// them with a night that never ended.
autoplay::NightResult won(int night, int power) {
    autoplay::NightResult r;
    r.night = night;
    r.ended = r.won = true;
    r.seconds = 360;
    r.powerAt6 = power;
    return r;
}

autoplay::NightResult lost(int night, const char* cause, double seconds) {
    autoplay::NightResult r;
    r.night = night;
    r.ended = true;
    r.cause = cause;
    r.seconds = seconds;
    return r;
}

TEST(AutoplayTally, CountsEachNightAndAllTogether) {
    autoplay::Tally t;
    t.add(won(1, 40));
    t.add(won(1, 60));
    t.add(lost(1, "hunger", 200));
    t.add(lost(2, "vorlan", 100));
    t.add(lost(2, "vorlan", 300));
    t.add(lost(2, "window", 50));
    // Neither won nor ended, yet it counts as played: night 2 has three deaths and this one, four
    // in all.
    autoplay::NightResult unfinished;
    unfinished.night = 2;
    t.add(unfinished);

    EXPECT_EQ(t.played(1), 3);
    EXPECT_EQ(t.won(1), 2);
    EXPECT_EQ(t.played(2), 4);
    EXPECT_EQ(t.won(2), 0);
    // Night 0 asks for all nights together: 3 + 4 played.
    EXPECT_EQ(t.played(0), 7);
    EXPECT_EQ(t.won(0), 2);

    std::ostringstream out;
    t.print(out);
    const std::string s = out.str();
    // Medians: power 50 of {40, 60}; night 2's deaths at {50, 100, 300} -> 100.
    EXPECT_NE(s.find("median power at 6: 50"), std::string::npos) << s;
    EXPECT_NE(s.find("median death 100.0 s"), std::string::npos) << s;
    // Causes by count, the commonest first.
    EXPECT_NE(s.find("deaths: vorlan 2 window 1"), std::string::npos) << s;
    EXPECT_NE(s.find("unfinished 1"), std::string::npos) << s;
}

} // namespace
