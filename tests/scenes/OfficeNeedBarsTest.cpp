// The need bars in the real office: full at the start, on the HUD that a death hides, a
// first night left unfed ends at about 200 s, and the feed controls on the monitor follow
// the room he is watched in.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/kitchen/Pirozhok.h"
#include "game/combat/DefensePelkoManag.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/deathScream.h"
#include "tests/scenes/FirstNightOffice.h"

namespace {

class NeedBarsScene : public testing_support::FirstNightOffice {
protected:
    void SetUp() override {
        FirstNightOffice::SetUp();
        CCTV::instance->otrav = true;  // he stays where he is put
    }
    CCTV& cctv() { return *CCTV::instance; }
    // Steps until the predicate holds; the seconds it took, or -1.
    template <class P>
    double until(P pred, double limit) {
        for (long long f = 0; f < static_cast<long long>(limit * 60.0); ++f) {
            if (pred()) return static_cast<double>(f) / 60.0;
            game.frames(1);
        }
        return -1.0;
    }
};

TEST_F(NeedBarsScene, BarsStartFullOnTheHudThatADeathHides) {
    EXPECT_FLOAT_EQ(cctv().golod_bar->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(cctv().zhazh_bar->fillAmount(), 1.0f);
    EXPECT_TRUE(active("golod_bar"));
    EXPECT_TRUE(active("zhazh_bar"));
    EXPECT_FALSE(active("ShowRewardAdshungry"));
    EXPECT_FALSE(active("ShowRewardAdswater"));
    deathScream::instance->death();
    game.frames(1);
    EXPECT_FALSE(active("golod_bar"));
    EXPECT_FALSE(active("zhazh_bar"));
}

TEST_F(NeedBarsScene, AnUnfedFirstNightEndsAtAboutTwoHundredSeconds) {
    // The dark would come first: 250 s of power is far off, so keep it full; and no attack on
    // the building comes.
    EnergyGG::instance->speed_power = 1e9f;
    DefensePelkoManag::instance->StopAllCoroutines();
    double offered = until([&] { return active("ShowRewardAdshungry"); }, 160.0);
    EXPECT_NEAR(offered, 150.0, 1.1);  // a quarter left
    double killed = until([&] { return deathScream::instance->dying(); }, 60.0);
    ASSERT_GT(killed, 0.0);
    EXPECT_NEAR(offered + killed, 200.0, 1.5);
    EXPECT_FALSE(cctv().allowAIMovement);
    EXPECT_GT(cctv().zhazh_bar->fillAmount(), 0.3f);
}

// He stands in room 2; the monitor watches room 2, then room 3, then room 0 with him in it.
TEST_F(NeedBarsScene, FeedControlsShowWhileHeIsOnTheWatchedCamera) {
    Pirozhok::instance->pirogi_count = 2;
    Pirozhok::instance->chai_count = 2;
    cctv().VorlanPosition(2);
    ASSERT_TRUE(game.tap("OnOpenTVClick"));
    game.seconds(1.8);  // the view dips and the monitor wakes
    ASSERT_TRUE(active("gameCanvas"));
    EXPECT_FALSE(active("butonEat"));

    ASSERT_TRUE(game.tap("ToggleCamera2"));
    game.seconds(0.15 + 0.12);
    EXPECT_TRUE(active("butonEat"));
    EXPECT_TRUE(active("butonZhazh"));

    ASSERT_TRUE(game.tap("ToggleCamera3"));
    game.seconds(0.15 + 0.12);
    EXPECT_FALSE(active("butonEat"));
    EXPECT_FALSE(active("butonZhazh"));

    cctv().VorlanPosition(0);
    ASSERT_TRUE(game.tap("ToggleCamera0"));
    game.seconds(0.15 + 0.12);
    EXPECT_FALSE(active("butonEat"));
    EXPECT_FALSE(active("butonZhazh"));
}

// A pie eaten at 0.9 fills hunger to 1, not beyond; the next second takes off night 1's 0.005.
TEST_F(NeedBarsScene, EatingAtNineTenthsFillsToFullAndNoFurther) {
    Pirozhok::instance->pirogi_count = 1;
    cctv().VorlanPosition(2);
    ASSERT_TRUE(game.tap("OnOpenTVClick"));
    game.seconds(1.8);
    ASSERT_TRUE(game.tap("ToggleCamera2"));
    game.seconds(0.3);
    ASSERT_TRUE(active("butonEat"));
    // Just after a tick of the bar clock, so the next one is a second away.
    const float start = cctv().golod_bar->fillAmount();
    until([&] { return cctv().golod_bar->fillAmount() != start; }, 1.1);
    cctv().golod_bar->setFillAmount(0.9f);
    ASSERT_TRUE(game.tap("butonEat"));
    EXPECT_FLOAT_EQ(cctv().golod_bar->fillAmount(), 1.0f);
    EXPECT_EQ(Pirozhok::instance->pirogi_count, 0);
    until([&] { return cctv().golod_bar->fillAmount() < 1.0f; }, 1.1);
    EXPECT_FLOAT_EQ(cctv().golod_bar->fillAmount(), 1.0f - 0.005f);
    game.seconds(0.12);
    EXPECT_FALSE(active("butonEat"));  // none left
}

} // namespace
