// The night set-up: what each night number makes of the Vorlan, the bars and the power.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/cctv/CctvRig.h"

using cctv_test::Rig;

namespace {

constexpr float kScene = -1.0f;  // the field keeps its scene value

struct Night {
    int saved;
    bool bonus;
    int level;
    float vorlanTimeGo;
    float move;
    float idleX;  // kScene: scene value
    float idleY;
    float golod;
    float zhazh;  // kScene: scene value
    float power;  // kScene: scene value
};

constexpr float kSceneIdleX = 4.0f;
constexpr float kSceneZhazh = 0.123f;
constexpr float kScenePower = 9.0f;

class NightTable : public ::testing::TestWithParam<Night> {};

} // namespace

TEST_P(NightTable, EachNightSetsItsRow) {
    const Night n = GetParam();
    Rig rig;
    rig.world.prefs().setInt("save", n.saved);
    rig.cctv->isBonus = n.bonus;
    rig.cctv->idleDoorFrequency = {kSceneIdleX, 99.0f};
    rig.cctv->speedZhazh = kSceneZhazh;
    rig.energy->speed_power = kScenePower;
    rig.frames(1);

    EXPECT_EQ(rig.cctv->day, n.level);
    EXPECT_FLOAT_EQ(rig.cctv->vorlanTimeGo, n.vorlanTimeGo);
    EXPECT_FLOAT_EQ(rig.cctv->moveFrequency.x, n.move);
    EXPECT_FLOAT_EQ(rig.cctv->moveFrequency.y, n.move);
    EXPECT_FLOAT_EQ(rig.cctv->idleDoorFrequency.x, n.idleX == kScene ? kSceneIdleX : n.idleX);
    EXPECT_FLOAT_EQ(rig.cctv->idleDoorFrequency.y, n.idleY);
    EXPECT_FLOAT_EQ(rig.cctv->speedGolod, n.golod);
    EXPECT_FLOAT_EQ(rig.cctv->speedZhazh, n.zhazh == kScene ? kSceneZhazh : n.golod / 1.5f);
    EXPECT_FLOAT_EQ(rig.energy->speed_power, n.power == kScene ? kScenePower : n.power);
}

INSTANTIATE_TEST_SUITE_P(
    CCTV, NightTable,
    ::testing::Values(Night{1, false, 1, 35, 6, 15, 20, 0.005f, 0, 2.5f}, Night{2, false, 2, 30, 5, 15, 18, 0.006f, 0, 2.0f},
                      Night{3, false, 3, 25, 4.5f, 13, 18, 0.007f, 0, 1.7f}, Night{4, false, 4, 10, 3.5f, 10, 18, 0.007f, 0, 1.5f},
                      Night{5, false, 4, 0, 3.5f, 10, 13, 0.007f, 0, 1.3f}, Night{6, false, 5, 0, 3, kScene, 6, 0.01f, 0, 0.95f},
                      Night{9, false, 5, 0, 3, kScene, 6, 0.01f, 0, 0.95f},
                      Night{1, true, 4, 0, 3.5f, kScene, 15, 0.02f, kScene, kScene},
                      Night{6, true, 4, 0, 3.5f, kScene, 15, 0.02f, kScene, kScene}),
    [](const ::testing::TestParamInfo<Night>& info) {
        return std::string(info.param.bonus ? "BonusOnNight" : "Night") + std::to_string(info.param.saved);
    });

TEST(CCTV, TheCustomNightOfficeReadsTheCustomChoice) {
    Rig rig;
    rig.world.prefs().setInt("save", 1);
    rig.world.prefs().setInt("custom", 3);
    rig.cctv->customday = true;
    rig.frames(1);
    EXPECT_EQ(rig.cctv->day, 3);
    EXPECT_FLOAT_EQ(rig.energy->speed_power, 1.7f);
    EXPECT_EQ(rig.dayLabel->text, "3");
}

TEST(CCTV, TheNightShowsItsNumberHelpAndTelephoneMessage) {
    struct Case {
        int saved;
        bool helpShown;
        const char* message;  // null: none
    };
    for (Case c : {Case{1, true, "telephone1"}, Case{2, false, "telephone2"}, Case{5, false, "telephone5"}, Case{6, false, nullptr}}) {
        Rig rig;
        rig.world.prefs().setInt("save", c.saved);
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
    rig.world.prefs().setInt("save", 0);
    rig.frames(1);
    EXPECT_EQ(rig.cctv->day, 1);
    EXPECT_FLOAT_EQ(rig.cctv->vorlanTimeGo, 35.0f);
    EXPECT_TRUE(eng::Log::contains("not a night"));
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
    rig.world.prefs().setInt("save", 5);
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
