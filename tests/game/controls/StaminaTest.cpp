// The run button's gauge: ticks of 0.075 s of physics time, drained while running, refilled
// otherwise, in single precision.
#include <gtest/gtest.h>

#include <optional>

#include "ControlsWorld.h"
#include "engine/core/Time.h"
#include "tests/support/CaseName.h"

namespace {

using namespace controls_test;
using testing_support::PrintTo;

// One physics step per frame, so ticks come every fourth frame.
constexpr double kStep = 0.02;
// Three steps make 0.06 s, short of 0.075; the fourth reaches 0.08. The timer then goes back to
// zero instead of keeping the extra 0.005, so each tick takes four steps and not sometimes three.
constexpr int kStepsPerTick = 4;

// A body already walking, so that a press of run is accepted, with a full gauge and a tick about
// to begin.
struct Gauge : ControlsWorld {
    Gauge() {
        // The clip's name is what puffs() counts by.
        breath->clip = testing_support::clip("puff");
        walk();
        stamina->timer = 0.0f;  // count ticks from here
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) w.step(kStep);
    }
    void ticks(int n) { steps(n * kStepsPerTick); }
    float fill() const { return gauge->fillAmount(); }
    int puffs() { return w.audio().timesPlayed("puff"); }
};

TEST(Stamina, ATickTakesFourPhysicsStepsOfRunning) {
    Gauge g;
    g.stamina->runPressed();
    ASSERT_TRUE(g.stamina->isrunning);
    g.steps(kStepsPerTick - 1);
    EXPECT_EQ(g.fill(), 1.0f);
    g.steps(1);
    // Compared exactly: the expected value makes the same single-precision subtraction as the
    // gauge.
    EXPECT_EQ(g.fill(), 1.0f - 0.05f);
    EXPECT_EQ(g.stamina->timer, 0.0f);
}

// An empty `startFill` leaves the gauge full, and `drains` of 0 skips the first run.
struct Threshold {
    const char* name;
    float drain;
    int drains;
    std::optional<float> startFill;
    bool runs;
};

class RunThreshold : public ::testing::TestWithParam<Threshold> {};

// The press reads the gauge as single precision left it, not as the drains add up on paper.
TEST_P(RunThreshold, APressRunsOnlyAboveTheLeastFill) {
    const Threshold& c = GetParam();
    Gauge g;
    g.stamina->speed_Stamina = c.drain;
    if (c.startFill) g.gauge->setFillAmount(*c.startFill);
    if (c.drains > 0) {
        g.stamina->runPressed();
        g.ticks(c.drains);
        // No step runs between this and the next press, so nothing is refilled in between.
        g.stamina->runReleased();
    }
    g.stamina->runPressed();
    EXPECT_EQ(g.stamina->isrunning, c.runs) << "fill " << g.fill();
    EXPECT_EQ(g.fpc->isrun, c.runs);
}

// On paper 19 drains of 0.05 and 95 of 0.01 both leave 0.05. Rounding leaves the second above the
// limit but not the first, and a fill of exactly 0.05 does not run.
INSTANTIATE_TEST_SUITE_P(Cases, RunThreshold,
                         ::testing::Values(Threshold{"after19drainsOf005", 0.05f, 19, {}, false},
                                           Threshold{"after95drainsOf001", 0.01f, 95, {}, true},
                                           Threshold{"exactly005", 0.05f, 0, 0.05f, false},
                                           Threshold{"at006", 0.05f, 0, 0.06f, true}),
                         testing_support::ByName{});

struct Drain {
    const char* name;
    float drain;
    int ticksToEmpty;
};

class DrainCount : public ::testing::TestWithParam<Drain> {};

TEST_P(DrainCount, RunningStopsOnTheTickThatEmptiesTheGauge) {
    const Drain& c = GetParam();
    Gauge g;
    g.stamina->speed_Stamina = c.drain;
    g.stamina->runPressed();
    // One tick short of the end the run must still be on, which pins the stop to a single tick.
    g.ticks(c.ticksToEmpty - 1);
    EXPECT_TRUE(g.stamina->isrunning);
    EXPECT_GT(g.fill(), 0.0f);
    g.ticks(1);
    EXPECT_FALSE(g.stamina->isrunning);
    EXPECT_EQ(g.fill(), 0.0f);
    EXPECT_EQ(g.puffs(), 1);
}

// 0.02 and 0.01 should need 50 and 100 ticks, but rounding leaves a little above zero, so one more
// tick is needed. That last drain would go below zero, and the fill must stop at exactly 0.
INSTANTIATE_TEST_SUITE_P(Cases, DrainCount,
                         ::testing::Values(Drain{"by005", 0.05f, 20}, Drain{"by002", 0.02f, 51}, Drain{"by001", 0.01f, 101}),
                         testing_support::ByName{});

TEST(Stamina, AnEmptyGaugeRefillsWhileTheFingerStaysDownAndNeedsANewPress) {
    Gauge g;
    g.stamina->runPressed();
    g.ticks(20);
    ASSERT_FALSE(g.stamina->isrunning);
    // Refilling adds 0.01 a tick, a fifth of what running takes.
    g.ticks(1);
    EXPECT_EQ(g.fill(), 0.01f);
    // 31 refills in all bring the gauge to about 0.31, enough to run, yet no press has been made
    // since it ran dry.
    g.ticks(30);
    EXPECT_GT(g.fill(), Stamina::kLeastToRun);
    EXPECT_FALSE(g.stamina->isrunning) << "holding on does not run again";
    EXPECT_EQ(g.puffs(), 1);
    g.stamina->runPressed();
    EXPECT_TRUE(g.stamina->isrunning);
}

TEST(Stamina, AnEmptyGaugeTakes101RefillsOf001ToBeFullAndThenStaysAtOne) {
    Gauge g;
    g.gauge->setFillAmount(0.0f);
    // Rounding leaves 100 refills of 0.01 just below 1; the next one would pass it and is held at
    // 1.
    g.ticks(100);
    EXPECT_LT(g.fill(), 1.0f);
    g.ticks(1);
    EXPECT_EQ(g.fill(), 1.0f);
    g.ticks(20);
    EXPECT_EQ(g.fill(), 1.0f);
}

TEST(Stamina, ReleasingRefillsFromTheNextTick) {
    Gauge g;
    g.stamina->runPressed();
    g.ticks(4);
    // Kept so that the check repeats the gauge's own addition; 0.8 + 0.01 worked out separately
    // could round differently.
    const float held = g.fill();
    g.stamina->runReleased();
    EXPECT_FALSE(g.fpc->isrun);
    g.ticks(1);
    EXPECT_EQ(g.fill(), held + 0.01f);
}

TEST(Stamina, RunningCannotStartStandingStillOrInTheAir) {
    Gauge g;
    g.in->move = {};
    // Gives the controller frames in which to notice that the body has stopped.
    g.frames(2);
    g.stamina->runPressed();
    EXPECT_FALSE(g.stamina->isrunning) << "standing";
    g.walk();
    // Set by hand with no frame after it, since the ground test would find the floor and set it
    // back.
    g.fpc->Grounded = false;
    g.stamina->runPressed();
    EXPECT_FALSE(g.stamina->isrunning) << "in the air";
}

TEST(Stamina, DrainingGoesOnWhileHeldEvenStandingStill) {
    Gauge g;
    g.stamina->runPressed();
    g.in->move = {};
    g.ticks(2);
    // Subtracted twice in the gauge's order, as 1 - 0.1 may round to another value.
    EXPECT_EQ(g.fill(), (1.0f - 0.05f) - 0.05f);
}

TEST(Stamina, APauseFreezesTheGauge) {
    Gauge g;
    g.stamina->runPressed();
    eng::Time::setTimeScale(0.0f);
    g.ticks(10);
    // The time scale is shared by the whole process, so it has to be put back for the tests that
    // follow.
    eng::Time::setTimeScale(1.0f);
    EXPECT_EQ(g.fill(), 1.0f);
}

TEST(Stamina, HidingTheRunControlLetsGoOfRunning) {
    Gauge g;
    g.stamina->runPressed();
    ASSERT_TRUE(g.stamina->isrunning);
    g.stamina->setEnabled(false);
    EXPECT_FALSE(g.stamina->isrunning);
    // The controller keeps its own run flag, which must be cleared together with the gauge's.
    EXPECT_FALSE(g.fpc->isrun);
}

TEST(Stamina, WithoutItsControllerAPressIsReportedOnceAndDoesNothing) {
    Gauge g;
    g.stamina->controller = nullptr;
    g.stamina->runPressed();
    g.stamina->runPressed();
    EXPECT_FALSE(g.stamina->isrunning);
    // Two presses, one message: a missing controller must not fill the log.
    EXPECT_EQ(eng::Log::count("controller"), 1);
}

} // namespace
