// The scare sound: each arming succeeds with krand + 1 in 100, strikes once its drawn delay
// has passed, then arms again; a failed arming leaves the object quiet for good.
#include <gtest/gtest.h>

#include "game/ambient/scrimerSound.h"
#include "tests/game/ambient/AmbientRig.h"
#include "tests/support/CaseName.h"

using ambient_test::Rig;
using ambient_test::clips;

namespace {

// The first frame makes the arming draws, so a test queues its numbers after building this and
// before frames(1). The clips are scare0 and scare1, and the delay range is 2 to 6 s.
struct Scares {
    Rig rig;
    scrimerSound* scare = nullptr;
    explicit Scares(int krand, bool withSource = true) {
        eng::GameObject* o = rig.object("scrimerSound");
        if (withSource) o->AddComponent<eng::AudioSource>();
        scare = o->AddComponent<scrimerSound>();
        scare->clips = clips("scare", 2);
        scare->krand = krand;
        scare->time1 = 2.0f;
        scare->time2 = 6.0f;
    }
    int heard() { return rig.playedAny("scare", 2); }
};

struct Arming {
    const char* name;
    int krand;
    int a;  // the draw in [0, 100)
    bool armed;
};
using testing_support::PrintTo;

class ArmingChance : public ::testing::TestWithParam<Arming> {};

} // namespace

TEST_P(ArmingChance, ArmsWhenKrandIsAtLeastTheDraw) {
    const Arming c = GetParam();
    Scares s(c.krand);
    s.rig.world.random().queueInt(c.a);
    s.rig.world.random().queueFloat(3.0f);
    s.rig.frames(1);
    EXPECT_EQ(s.scare->go, c.armed);
    // A failed arming is held to no particular timer value.
    if (c.armed) {
        EXPECT_FLOAT_EQ(s.scare->timer, 3.0f);
    }
}

// The draw equal to krand still arms, so krand 30 covers 0 to 30, which is 31 draws of 100. For
// the same reason krand 0 keeps one chance in 100, and a negative value is needed to rule the
// scare out.
INSTANTIATE_TEST_SUITE_P(scrimerSound, ArmingChance,
                         ::testing::Values(Arming{"krand30_draw30_arms", 30, 30, true},
                                           Arming{"krand30_draw31_stays_quiet", 30, 31, false},
                                           Arming{"krand30_draw0_arms", 30, 0, true},
                                           Arming{"krand0_draw0_arms", 0, 0, true},
                                           Arming{"krand0_draw1_stays_quiet", 0, 1, false},
                                           Arming{"krand_negative_never_arms", -1, 0, false},
                                           Arming{"krand99_draw99_arms", 99, 99, true}),
                         testing_support::ByName{});

TEST(scrimerSound, StrikesAfterTheDrawnDelayThenArmsAgain) {
    Scares s(30);
    eng::Random& r = s.rig.world.random();
    r.queueInt(10);       // arms
    r.queueFloat(2.5f);   // after 2.5 s
    s.rig.frames(1);
    // The first frame has used up the draws above. The strike takes these in this order: the clip,
    // the arming chance, the new delay.
    r.queueInt(1);        // the second scare
    r.queueInt(30);       // arms again
    r.queueFloat(4.0f);
    s.rig.seconds(2.4);
    EXPECT_EQ(s.heard(), 0);
    s.rig.seconds(0.2);
    EXPECT_EQ(s.rig.played("scare1"), 1);
    EXPECT_TRUE(s.scare->go);
    EXPECT_FLOAT_EQ(s.scare->timer, 4.0f);
    // The count restarted at the strike near 2.5 s, about 0.1 s ago. Still running from the first
    // arming, it would be near 2.6.
    EXPECT_LT(s.scare->timergo, 0.2f);
    EXPECT_EQ(s.scare->aud.get(), s.scare->GetComponent<eng::AudioSource>());
}

TEST(scrimerSound, AfterAFailedArmingNoFurtherScareComes) {
    Scares s(30);
    eng::Random& r = s.rig.world.random();
    r.queueInt(0);
    r.queueFloat(2.0f);
    s.rig.frames(1);
    r.queueInt(0);
    r.queueInt(31);  // this arming fails
    s.rig.seconds(2.1);
    EXPECT_EQ(s.heard(), 1);
    EXPECT_FALSE(s.scare->go);
    // Delays end at 6 s, so a component still armed would have struck many times in two minutes.
    s.rig.seconds(120.0);
    EXPECT_EQ(s.heard(), 1);
}

// Nothing is queued here. krand 99 arms on any draw in [0, 100), which leaves just the delay to
// chance.
TEST(scrimerSound, TheDelayIsARealDrawWithinItsRange) {
    for (int i = 0; i < 20; ++i) {
        Scares s(99);
        s.rig.frames(1);
        ASSERT_TRUE(s.scare->go);
        EXPECT_GE(s.scare->timer, 2.0f);
        EXPECT_LE(s.scare->timer, 6.0f);
    }
}

TEST(scrimerSound, WithoutItsOwnSourceLogsOnceAndPlaysNothing) {
    Scares s(99, false);
    s.rig.frames(1);
    // More than three times the longest delay, so a strike falls due and the missing source is met
    // again without a second log line.
    s.rig.seconds(20.0);
    EXPECT_EQ(eng::Log::count(": aud is missing"), 1);
    EXPECT_EQ(s.heard(), 0);
}
