// The night set-up in play: how soon he comes and how fast he walks, how long the bars and the
// power last, night by night, in the custom-night office and in the bonus set-up.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "game/PrefKeys.h"
#include "tests/game/cctv/CctvRig.h"

using cctv_test::Rig;

namespace {

// Scene values, different from every night's own, so a night that must keep them shows it.
constexpr float kSceneDoorWaitFrom = 4.0f;
constexpr float kSceneThirst = 0.125f;     // lost per second
constexpr float kScenePowerStep = 9.0f;    // seconds per power unit
constexpr float kFullReserve = 100.0f;     // power units at the start of a night

struct Office {
    int saved = 1;
    std::optional<int> custom;  // the custom-night office, with this choice stored
    bool customOffice = false;  // the custom-night office with nothing chosen yet
    bool bonus = false;
};

// A night as the player meets it, in seconds of game time.
struct Night {
    int level = 0;
    float appearsAfter = 0;  // until he shows in room 0
    float stepFrom = 0, stepTo = 0;
    float doorWaitFrom = 0, doorWaitTo = 0;
    float hungerLasts = 0;  // a full bar, unfed
    float thirstLasts = 0;
    float powerLasts = 0;   // a full reserve, one device in use
    bool operator==(const Night&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Night& n) {
    return os << "level " << n.level << ", appears after " << n.appearsAfter << " s, steps every " << n.stepFrom << "-"
              << n.stepTo << " s, waits " << n.doorWaitFrom << "-" << n.doorWaitTo << " s at the doors, hunger lasts "
              << n.hungerLasts << " s, thirst " << n.thirstLasts << " s, power " << n.powerLasts << " s";
}

void setUp(Rig& rig, const Office& o) {
    rig.world.prefs().setInt(pref::kSave, o.saved);
    if (o.custom) rig.world.prefs().setInt(pref::kCustom, *o.custom);
    rig.cctv->customday = o.customOffice || o.custom.has_value();
    rig.cctv->isBonus = o.bonus;
    rig.cctv->idleDoorFrequency = {kSceneDoorWaitFrom, 99.0f};
    rig.cctv->speedZhazh = kSceneThirst;
    rig.energy->speed_power = kScenePowerStep;
    rig.frames(1);
}

Night read(const Rig& rig) {
    const CCTV& c = *rig.cctv;
    return {c.day,
            c.vorlanTimeGo,
            c.moveFrequency.x,
            c.moveFrequency.y,
            c.idleDoorFrequency.x,
            c.idleDoorFrequency.y,
            1.0f / c.speedGolod,
            1.0f / c.speedZhazh,
            kFullReserve * rig.energy->speed_power};
}

Night play(const Office& o) {
    Rig rig;
    setUp(rig, o);
    return read(rig);
}

Night story(int night) { return play({.saved = night}); }

} // namespace

// His pace, the bars and the power, story night by story night.
TEST(CCTV, EachStoryNightSetsHisPaceTheBarsAndThePower) {
    constexpr float kScene = -1.0f;
    struct Row {
        int night, level;
        float appearsAfter, stepEvery, doorWaitFrom, doorWaitTo, hungerLasts, powerLasts;
    };
    for (Row r : {Row{1, 1, 35, 6, 15, 20, 200, 250}, Row{2, 2, 30, 5, 15, 18, 166.7f, 200},
                  Row{3, 3, 25, 4.5f, 13, 18, 142.9f, 170}, Row{4, 4, 10, 3.5f, 10, 18, 142.9f, 150},
                  Row{5, 4, 0, 3.5f, 10, 13, 142.9f, 130}, Row{6, 5, 0, 3, kScene, 6, 100, 95}}) {
        SCOPED_TRACE("night " + std::to_string(r.night));
        Rig rig;
        setUp(rig, {.saved = r.night});
        const Night n = read(rig);
        EXPECT_EQ(n.level, r.level);
        EXPECT_FLOAT_EQ(n.stepFrom, r.stepEvery);
        EXPECT_FLOAT_EQ(n.stepTo, r.stepEvery);
        EXPECT_FLOAT_EQ(n.doorWaitFrom, r.doorWaitFrom == kScene ? kSceneDoorWaitFrom : r.doorWaitFrom);
        EXPECT_FLOAT_EQ(n.doorWaitTo, r.doorWaitTo);
        EXPECT_NEAR(n.hungerLasts, r.hungerLasts, 0.1f);
        EXPECT_NEAR(n.thirstLasts, 1.5f * n.hungerLasts, 0.1f);
        EXPECT_NEAR(n.powerLasts, r.powerLasts, 0.01f);

        // He keeps away as long as the night says; a wait of 0 still lasts a frame.
        if (r.appearsAfter > 0) {
            rig.seconds(r.appearsAfter - 0.1);
            EXPECT_FALSE(rig.cctv->go);
            rig.seconds(0.2);
        } else {
            rig.frames(1);
        }
        EXPECT_TRUE(rig.cctv->go);
        EXPECT_TRUE(rig.figureShown(0));
    }
}

TEST(CCTV, NoNightIsEasierThanTheOneBefore) {
    for (int night = 2; night <= 6; ++night) {
        SCOPED_TRACE("night " + std::to_string(night));
        const Night before = story(night - 1);
        const Night n = story(night);
        EXPECT_NE(n, before) << "a night plays exactly as the one before";
        EXPECT_GE(n.level, before.level);
        EXPECT_LE(n.appearsAfter, before.appearsAfter);
        EXPECT_LE(n.stepTo, before.stepTo);
        EXPECT_LE(n.doorWaitTo, before.doorWaitTo);
        if (night < 6) {
            EXPECT_LE(n.doorWaitFrom, before.doorWaitFrom);  // the sixth takes the scene's
        }
        EXPECT_LE(n.hungerLasts, before.hungerLasts);
        EXPECT_LE(n.thirstLasts, before.thirstLasts);
        EXPECT_LE(n.powerLasts, before.powerLasts);
    }
}

TEST(CCTV, EveryNightAfterTheSixthPlaysTheSixth) {
    const Night sixth = story(6);
    for (int night : {7, 9, 40, 1000}) {
        Rig rig;
        setUp(rig, {.saved = night});
        EXPECT_EQ(read(rig), sixth) << "night " << night;
        EXPECT_EQ(rig.dayLabel->text, std::to_string(night));  // the number read, not the level
    }
}

// The bonus set-up is one row for every night, and leaves thirst and power to the scene.
TEST(CCTV, TheBonusSetUpIsTheSameOnEveryNightAndKeepsTheScenesThirstAndPower) {
    for (int night : {1, 3, 5, 6, 9}) {
        SCOPED_TRACE("night " + std::to_string(night));
        const Night n = play({.saved = night, .bonus = true});
        EXPECT_EQ(n.level, 4);
        EXPECT_FLOAT_EQ(n.appearsAfter, 0.0f);
        EXPECT_FLOAT_EQ(n.stepFrom, 3.5f);
        EXPECT_FLOAT_EQ(n.stepTo, 3.5f);
        EXPECT_FLOAT_EQ(n.doorWaitFrom, kSceneDoorWaitFrom);
        EXPECT_FLOAT_EQ(n.doorWaitTo, 15.0f);
        EXPECT_NEAR(n.hungerLasts, 50.0f, 0.01f);
        EXPECT_FLOAT_EQ(n.thirstLasts, 1.0f / kSceneThirst);
        EXPECT_FLOAT_EQ(n.powerLasts, kFullReserve * kScenePowerStep);
    }
}

// The custom-night office reads pref::kCustom, never pref::kSave: night N there is story night N.
TEST(CCTV, TheCustomNightOfficePlaysTheChosenNightWhateverWasSaved) {
    for (int night = 1; night <= 6; ++night) {
        Rig rig;
        setUp(rig, {.saved = 7 - night, .custom = night});
        EXPECT_EQ(read(rig), story(night)) << "custom night " << night;
        EXPECT_EQ(rig.dayLabel->text, std::to_string(night));
    }
    // Nothing chosen yet: night 1, whatever the story reached.
    EXPECT_EQ(play({.saved = 5, .customOffice = true}), story(1));
}

TEST(CCTV, TheNightShowsItsNumberHelpAndTelephoneMessage) {
    struct Case {
        int saved;
        bool helpShown;
        const char* message;  // null: none
    };
    for (Case c : {Case{1, true, "telephone1"}, Case{2, false, "telephone2"}, Case{5, false, "telephone5"}, Case{6, false, nullptr}}) {
        Rig rig;
        rig.world.prefs().setInt(pref::kSave, c.saved);
        rig.frames(1);
        EXPECT_EQ(rig.dayLabel->text, std::to_string(c.saved));
        EXPECT_EQ(rig.tutor->activeSelf(), c.helpShown) << "night " << c.saved;
        int messages = 0;
        for (int n = 1; n <= 5; ++n) messages += rig.played("telephone" + std::to_string(n));
        EXPECT_EQ(messages, c.message ? 1 : 0) << "night " << c.saved;
        if (c.message) {
            EXPECT_EQ(rig.played(c.message), 1);
        }
    }
}

TEST(CCTV, ABrokenNightNumberPlaysNightOneWithALogLine) {
    Rig rig;
    setUp(rig, {.saved = 0});
    EXPECT_TRUE(eng::Log::contains("not a night"));
    EXPECT_EQ(read(rig), story(1));
}

TEST(CCTV, NightOneKeepsHimAwayFor35SecondsThenHeStepsSixSecondsLater) {
    Rig rig;
    rig.frames(1);
    rig.seconds(34.9);
    EXPECT_FALSE(rig.cctv->go);
    EXPECT_EQ(rig.figuresShown(), 0);

    rig.seconds(0.2);
    EXPECT_TRUE(rig.cctv->go);
    EXPECT_TRUE(rig.figureShown(0));
    EXPECT_EQ(rig.figuresShown(), 1);

    rig.world.random().queueInt(4);  // forward
    rig.seconds(5.7);
    EXPECT_EQ(rig.cctv->vorlanPosition, 0);
    rig.seconds(0.5);
    EXPECT_EQ(rig.cctv->vorlanPosition, 1);
    EXPECT_TRUE(rig.figureShown(1));
    EXPECT_FALSE(rig.figureShown(0));
}

TEST(CCTV, FromNightFiveOnHeShowsOnTheFirstFrame) {
    Rig rig;
    rig.world.prefs().setInt(pref::kSave, 5);
    rig.frames(1);
    EXPECT_FALSE(rig.cctv->go);  // a wait of 0 still lasts a frame
    rig.frames(1);
    EXPECT_TRUE(rig.cctv->go);
    EXPECT_TRUE(rig.figureShown(0));
}

TEST(CCTV, AlreadyGoingHeStartsInHisStartingRoom) {
    Rig rig;
    rig.cctv->go = true;
    rig.cctv->vorlanStart = 4;
    rig.frames(1);
    EXPECT_EQ(rig.cctv->vorlanPosition, 4);
    EXPECT_TRUE(rig.figureShown(4));
    rig.world.random().queueInt(-2);  // back
    rig.seconds(6.1);                 // night 1: one step every 6 s
    EXPECT_EQ(rig.cctv->vorlanPosition, 3);
}
