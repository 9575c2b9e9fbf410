// The voices: the kill comment's 6 s cycle, the Vorlan's idle lines and his kick lock, and
// the random sound on request.
#include <gtest/gtest.h>

#include "game/ambient/OlmekVoice.h"
#include "game/ambient/randSoundPlay.h"
#include "game/ambient/randomVoiceLizard.h"
#include "tests/game/ambient/AmbientRig.h"

using ambient_test::Rig;
using ambient_test::clips;

namespace {

// Runs one frame before handing over, so the component has started by the time a test reports a
// kill.
struct Olmek {
    Rig rig;
    OlmekVoice* voice = nullptr;
    Olmek() {
        voice = rig.object("OlmekVoice")->AddComponent<OlmekVoice>();
        voice->aud = rig.source("aud");
        voice->clips = clips("comment", 3);
        rig.frames(1);
    }
    int comments() { return rig.playedAny("comment", 3); }
    // The next cycle's draw speaks, and says comment `k`.
    void willSay(int k) {
        // Order matters: the first number decides whether the cycle speaks, the second picks the
        // clip. kSpeaks is the lowest draw that speaks, so one less is silent.
        rig.world.random().queueInt(kSpeaks);
        rig.world.random().queueInt(k);
    }
    static constexpr int kSpeaks = OlmekVoice::kSpeaksFrom;
    // A kill now, whose cycle speaks: is comment `k` heard 3 s later?
    bool commentsOnAKill(int k) {
        willSay(k);
        voice->audPlay();
        // Past the 3 s mark but still inside the 6 s cycle, so another kill straight after this
        // would be ignored.
        rig.seconds(3.1);
        // Counts plays since the rig was made, so this is true only if comment `k` had not been
        // heard before.
        return rig.played("comment" + std::to_string(k)) == 1;
    }
};

} // namespace

TEST(OlmekVoice, PublishesItselfAsInstance) {
    Olmek o;
    EXPECT_EQ(OlmekVoice::instance, o.voice);
}

// Kills fall at 0, 1 and 2 s; the checks at 2.95 and 3.05 s bracket the one comment, timed from
// the first kill.
TEST(OlmekVoice, ThreeKillsWithinTwoSecondsRunOneCycleThatSpeaksAtThreeSeconds) {
    Olmek o;
    o.willSay(1);
    o.voice->audPlay();
    o.rig.seconds(1.0);
    o.voice->audPlay();
    o.rig.seconds(1.0);
    o.voice->audPlay();
    EXPECT_TRUE(o.voice->start);
    o.rig.seconds(0.95);
    EXPECT_EQ(o.comments(), 0);
    o.rig.seconds(0.1);
    EXPECT_EQ(o.comments(), 1);
    EXPECT_EQ(o.rig.played("comment1"), 1);
    // Long enough for cycles of their own from the second and third kills to speak, at 4 and 5 s.
    o.rig.seconds(5.0);
    EXPECT_EQ(o.comments(), 1);
}

TEST(OlmekVoice, AFailedDrawKeepsItQuietUntilTheNextKillAfterSixSeconds) {
    Olmek o;
    o.rig.world.random().queueInt(Olmek::kSpeaks - 1);  // silent
    o.voice->audPlay();
    o.rig.seconds(5.9);
    o.voice->audPlay();  // still inside the cycle
    EXPECT_TRUE(o.voice->start);
    o.rig.seconds(0.2);
    EXPECT_FALSE(o.voice->start);
    // Runs to about 11.1 s. Had the kill at 5.9 s been kept, its comment would have been due at
    // 8.9 s.
    o.rig.seconds(5.0);
    EXPECT_EQ(o.comments(), 0);

    EXPECT_TRUE(o.commentsOnAKill(0));
}

// Hiding cuts the cycle at 1 s, before it can speak. start must clear with it, or the next kill
// would be taken for one inside a running cycle.
TEST(OlmekVoice, HiddenMidCycleItCanCommentAgainWhenShown) {
    Olmek o;
    o.voice->audPlay();
    o.rig.seconds(1.0);
    o.voice->gameObject()->SetActive(false);
    EXPECT_FALSE(o.voice->start);
    o.voice->gameObject()->SetActive(true);
    EXPECT_TRUE(o.commentsOnAKill(2));
}

TEST(OlmekVoice, NoCommentsLogsOnceAndPlaysNothing) {
    Olmek o;
    o.voice->clips.clear();
    for (int i = 0; i < 3; ++i) {
        o.willSay(0);
        o.voice->audPlay();
        // Outlasts the cycle, so each of the three kills starts a new one and the missing clips
        // are met three times for a single log line.
        o.rig.seconds(6.1);
    }
    EXPECT_EQ(eng::Log::count(": clips is missing"), 1);
    EXPECT_TRUE(o.rig.world.audio().requests().empty());
}

namespace {

// The timer is set before the first frame, so the component starts with the test's value.
struct Lizard {
    Rig rig;
    randomVoiceLizard* voice = nullptr;
    explicit Lizard(float timer = 10.0f) {
        voice = rig.object("lizard")->AddComponent<randomVoiceLizard>();
        voice->aud = rig.source("aud");
        voice->voices = clips("idle", 3);
        voice->voices_kick = clips("kick", 2);
        voice->timer = timer;
        rig.frames(1);
    }
    int idles() { return rig.playedAny("idle", 3); }
    int kicks() { return rig.playedAny("kick", 2); }
};

} // namespace

TEST(randomVoiceLizard, SpeaksAnIdleLineEveryTimerSeconds) {
    Lizard l;
    l.rig.world.random().queueInt(2);
    l.rig.seconds(9.9);
    EXPECT_EQ(l.idles(), 0);
    l.rig.seconds(0.2);
    EXPECT_EQ(l.rig.played("idle2"), 1);
    // Now about 30.1 s in: lines at 10, 20 and 30 s. Only the first clip was queued, so the rest
    // are counted by stem.
    l.rig.seconds(20.0);
    EXPECT_EQ(l.idles(), 3);
}

TEST(randomVoiceLizard, TwoKicksWithinFourSecondsPlayOneVoiceAndSilenceTheIdleLines) {
    Lizard l;
    l.rig.world.random().queueInt(1);
    l.voice->kickv();
    // No frame has run since the kick: kickv plays its voice at once.
    EXPECT_EQ(l.rig.played("kick1"), 1);
    l.rig.seconds(3.9);
    l.voice->kickv();
    EXPECT_EQ(l.kicks(), 1);
    l.rig.seconds(0.2);
    EXPECT_FALSE(l.voice->kikplay);
    l.voice->kickv();
    EXPECT_EQ(l.kicks(), 2);
    // Six idle periods pass in silence. The lock in kikplay ends after 4 s, but kick stays set and
    // keeps the idle lines off.
    l.rig.seconds(60.0);
    EXPECT_EQ(l.idles(), 0);
    EXPECT_TRUE(l.voice->kick);
}

TEST(randomVoiceLizard, HiddenDuringTheLockItTakesAKickAgainWhenShown) {
    Lizard l;
    l.voice->kickv();
    l.rig.seconds(1.0);
    l.voice->gameObject()->SetActive(false);
    l.voice->gameObject()->SetActive(true);
    // Only 1 s of the 4 s lock has run, so it is the hiding and showing that released it.
    EXPECT_FALSE(l.voice->kikplay);
    l.voice->kickv();
    EXPECT_EQ(l.kicks(), 2);
}

TEST(randomVoiceLizard, HiddenAndShownAgainItKeepsOneIdleLoop) {
    Lizard l;
    l.rig.seconds(5.0);
    l.voice->gameObject()->SetActive(false);
    l.voice->gameObject()->SetActive(true);
    l.voice->setEnabled(false);
    l.voice->setEnabled(true);
    // Covers 5 to 15.1 s. A single loop speaks once in that span, whether it kept going or began
    // again; an old loop beside a new one would speak at 10 and at 15 s.
    l.rig.seconds(10.1);
    EXPECT_EQ(l.idles(), 1);
}

class IdleTimer : public ::testing::TestWithParam<float> {};

// A bad timer is logged once and costs only the idle lines; kicks still play.
TEST_P(IdleTimer, ATimerOfZeroOrBelowStartsNoIdleLoop) {
    Lizard l(GetParam());
    l.rig.seconds(2.0);
    EXPECT_EQ(l.idles(), 0);
    EXPECT_EQ(eng::Log::count(": timer above 0 is missing"), 1);
    l.voice->kickv();
    EXPECT_EQ(l.kicks(), 1);
}

INSTANTIATE_TEST_SUITE_P(randomVoiceLizard, IdleTimer, ::testing::Values(0.0f, -1.0f));

TEST(randSoundPlay, PlaysTheDrawnClipEachTime) {
    Rig rig;
    auto* r = rig.object("randSoundPlay")->AddComponent<randSoundPlay>();
    r->aud = rig.source("aud");
    r->clips = clips("s", 4);
    rig.frames(1);
    rig.world.random().queueInt(3);
    r->audPlay();
    rig.world.random().queueInt(0);
    r->audPlay();
    EXPECT_EQ(rig.played("s3"), 1);
    EXPECT_EQ(rig.played("s0"), 1);
    // The source is left holding the last drawn clip. Draws 3 and 0 are the two ends of the four
    // clips.
    EXPECT_EQ(r->aud->clip->name, "s0");
}

TEST(randSoundPlay, WithoutASourceLogsOnceAndPlaysNothing) {
    Rig rig;
    auto* r = rig.object("randSoundPlay")->AddComponent<randSoundPlay>();
    r->clips = clips("s", 2);
    rig.frames(1);
    r->audPlay();
    // The second request meets the same missing source and must add no log line.
    r->audPlay();
    EXPECT_EQ(eng::Log::count(": aud is missing"), 1);
    EXPECT_EQ(rig.playedAny("s", 2), 0);
}
