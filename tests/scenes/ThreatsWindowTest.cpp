// The intruder at the office window through the scene: which nights he comes on and when,
// the hint, the five hits that send him away and his return, the death at the end of a stay
// with his own screamer, his arrival held by the Vorlan, and a won night.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/combat/DefensePelkoManag.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/deathScream.h"
#include "game/threats/TimerShkatulka.h"
#include "game/threats/VexoEnemy.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameWorld.h"
#include "tests/support/FrameStep.h"

namespace {

constexpr double kCheck = 0.1;  // his arrival is looked at this often

class Window : public ::testing::Test {
protected:
    testing_support::GameWorld game{kFps};
    double now = 0.0;  // seconds since the scene started

    // The Vorlan and the music box held still, so only the intruder can end the night.
    void open(int night, bool custom = false) {
        game.world.prefs().setInt(custom ? pref::kCustom : pref::kSave, night);
        game.load(custom ? scene::kCustomNight.index : scene::kOffice.index);
        step(1);
        ASSERT_NE(VexoEnemy::instance, nullptr);
        CCTV::instance->otrav = true;
        TimerShkatulka::instance->speed_Stamina = 0.0f;
        DefensePelkoManag::instance->StopAllCoroutines();  // no attack on the building
    }
    void step(long long frames) {
        game.frames(frames);
        now += static_cast<double>(frames) * kFrame;
    }
    void seconds(double s) { step(static_cast<long long>(s * kFps + 0.5)); }
    template <class P>
    bool until(P pred, double limit) {
        for (double end = now + limit; now < end; step(1))
            if (pred()) return true;
        return pred();
    }
    VexoEnemy& vexo() { return *VexoEnemy::instance; }
    bool atWindow() { return game.find("vexo")->activeSelf(); }
    bool hintShown() { return game.find("podskazka")->activeSelf(); }
    // Waits for his arrival and returns when it came.
    double arrival(double limit) {
        EXPECT_TRUE(until([&] { return atWindow(); }, limit)) << "he never came";
        return now;
    }
    void hit() {
        ASSERT_TRUE(game.tap("vexo"));
        now += 2 * kFrame;
    }
    int played(const char* clip) { return game.world.audio().timesPlayed(clip); }
    int officeScreamersShown() {
        int n = 0;
        for (auto& s : deathScream::instance->screamers) n += s && s->activeSelf();
        return n;
    }
};

struct QuietCase {
    const char* name;
    int night;
    bool custom;
};
class WindowQuiet : public Window, public ::testing::WithParamInterface<QuietCase> {};
using testing_support::PrintTo;

TEST_P(WindowQuiet, NoOneComesOnTheFirstNight) {
    open(GetParam().night, GetParam().custom);
    EnergyGG::instance->speed_am = 1e9f;  // the clock held too: a night long past every row's delay
    bool came = false;
    for (int i = 0; i < 150 * 10; ++i) {
        step(6);
        came = came || atWindow();
    }
    EXPECT_FALSE(came);
    EXPECT_FALSE(vexo().goVexo);
    EXPECT_EQ(vexo().night, GetParam().night);
}

INSTANTIATE_TEST_SUITE_P(Nights, WindowQuiet,
                         ::testing::Values(QuietCase{"night1", 1, false}, QuietCase{"customNight1", 1, true},
                                           QuietCase{"night0", 0, false}),
                         testing_support::ByName{});

struct VisitCase {
    const char* name;
    int night;
    bool custom;
    float start, change, stay;
    bool hint;
};
class WindowVisits : public Window, public ::testing::WithParamInterface<VisitCase> {};

// His first arrival is due after the night's delay and comes at the next look.
TEST_P(WindowVisits, FirstArrivalComesAfterTheNightsDelay) {
    const VisitCase& c = GetParam();
    open(c.night, c.custom);
    EXPECT_FLOAT_EQ(vexo().vexoStartTime, c.start);
    EXPECT_FLOAT_EQ(vexo().vexoChangeTime, c.change);
    EXPECT_FLOAT_EQ(vexo().timeWaitWindow, c.stay);
    EXPECT_FALSE(until([&] { return atWindow(); }, c.start - 0.5));
    const double came = arrival(2.0);
    EXPECT_GE(came, c.start - kFrame / 2);
    EXPECT_LE(came, c.start + kCheck + 3 * kFrame);
    EXPECT_TRUE(vexo().vexoWaiting);
    EXPECT_EQ(hintShown(), c.hint);
    step(1);
    EXPECT_EQ(played("glass_knock"), 1);
}

INSTANTIATE_TEST_SUITE_P(Nights, WindowVisits,
                         ::testing::Values(VisitCase{"night2", 2, false, 70, 40, 25, true},
                                           VisitCase{"night3", 3, false, 45, 25, 20, false},
                                           VisitCase{"night4", 4, false, 35, 25, 15, false},
                                           VisitCase{"night5", 5, false, 30, 20, 15, false},
                                           VisitCase{"customNight2", 2, true, 70, 40, 25, true},
                                           VisitCase{"customNight8", 8, true, 30, 20, 15, false}),
                         testing_support::ByName{});

TEST_F(Window, HintGoesAtTheFirstHitWhichIsSeenAndHeard) {
    open(2);
    arrival(75.0);
    ASSERT_TRUE(hintShown());
    hit();
    EXPECT_FALSE(hintShown());
    EXPECT_EQ(vexo().hpVexo, 4);
    EXPECT_TRUE(atWindow());
    EXPECT_EQ(played("glass_hit"), 1);
    EXPECT_EQ(game.find("vexo")->GetComponent<eng::Animator>()->currentState(), "Flinch");
}

// Driven away 10 s into his 25 s stay: gone at once, his hits restored when the stay would
// have ended, and back 40 s after the fifth hit.
TEST_F(Window, FiveHitsSendHimAwayAndHeComesBackOnTheNightsDelay) {
    open(2);
    const double came = arrival(75.0);
    seconds(10.0);
    for (int i = 0; i < 5; ++i) hit();
    const double gone = now;
    EXPECT_FALSE(atWindow());
    EXPECT_FALSE(vexo().vexoWaiting);
    EXPECT_EQ(vexo().hpVexo, 0);
    EXPECT_EQ(played("glass_hit"), 5);
    EXPECT_EQ(played("glass_scrape"), 1);
    hit();  // a tap at the empty window changes nothing
    EXPECT_EQ(vexo().hpVexo, 0);

    EXPECT_TRUE(until([&] { return vexo().hpVexo == 5; }, 20.0));
    EXPECT_NEAR(now, came + 25.0, 3 * kFrame);
    const double away = arrival(40.0) - gone;
    EXPECT_GE(away, 40.0 - kFrame / 2);
    EXPECT_LE(away, 40.0 + kCheck + 3 * kFrame);
    EXPECT_EQ(vexo().hpVexo, 5);
    EXPECT_EQ(deathScream::instance->dying(), false);
}

TEST_F(Window, FourHitsAndTheStayEndsInDeathWithHisOwnScreamer) {
    open(2);
    const double came = arrival(75.0);
    for (int i = 0; i < 4; ++i) hit();
    EXPECT_TRUE(atWindow());
    ASSERT_TRUE(until([&] { return deathScream::instance->dying(); }, 30.0));
    EXPECT_NEAR(now, came + 25.0, 3 * kFrame);
    EXPECT_TRUE(deathScream::instance->vexo);
    step(1);
    EXPECT_TRUE(game.find("vexoScreamer")->activeInHierarchy());
    EXPECT_EQ(officeScreamersShown(), 0);
    EXPECT_EQ(played("glass_smash"), 1);
    EXPECT_EQ(game.world.prefs().getInt(pref::kDeathCount, 0), 1);
}

struct HoldCase {
    const char* name;
    bool waiting;
    int room;
};
class WindowHeld : public Window, public ::testing::WithParamInterface<HoldCase> {};

// A due arrival waits while the Vorlan stands at the doors or past room 6, and comes at the
// first look after he allows it.
TEST_P(WindowHeld, ArrivalWaitsForTheVorlan) {
    open(2);
    seconds(40.0);  // past his appearance in room 0
    CCTV& cctv = *CCTV::instance;
    cctv.vorlanWaiting = GetParam().waiting;
    cctv.vorlanPosition = GetParam().room;
    seconds(60.0);
    EXPECT_TRUE(vexo().goVexo);
    EXPECT_FALSE(atWindow());
    cctv.vorlanWaiting = false;
    cctv.vorlanPosition = 6;
    const double freed = now;
    EXPECT_LE(arrival(1.0) - freed, kCheck + 2 * kFrame);
    EXPECT_FALSE(vexo().goVexo);
}

INSTANTIATE_TEST_SUITE_P(Vorlan, WindowHeld,
                         ::testing::Values(HoldCase{"atTheDoors", true, 8}, HoldCase{"waitingInARoom", true, 3},
                                           HoldCase{"inRoom7", false, 7}),
                         testing_support::ByName{});

// 6 AM while he is at the window: his stay ends without a death and he stays in view.
TEST_F(Window, AWonNightWhileHeWaitsKillsNobody) {
    open(2);
    const double came = arrival(75.0);
    seconds(20.0);
    EnergyGG& energy = *EnergyGG::instance;
    energy.am = 5;
    energy.timer_am = 0.0f;
    energy.speed_am = 1.0f;
    ASSERT_TRUE(until([&] { return energy.gameWinner; }, 2.0));
    EXPECT_TRUE(until([&] { return now > came + 26.0; }, 10.0));
    EXPECT_FALSE(deathScream::instance->dying());
    EXPECT_EQ(game.world.prefs().getInt(pref::kDeathCount, 0), 0);
    EXPECT_TRUE(atWindow());
}

} // namespace
