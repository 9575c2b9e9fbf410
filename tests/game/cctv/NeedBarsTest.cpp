// Hunger and thirst: the bar clock runs them down every second, offers a refill at a quarter
// and kills once when one is empty; the feed controls follow the watched room and the stock.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/PrefKeys.h"
#include "game/kitchen/Pirozhok.h"
#include "tests/game/cctv/CctvRig.h"
#include "tests/support/CaseName.h"

namespace {

using testing_support::PrintTo;

// The desk with its bars, offers and feed controls, and a kitchen holding a stock.
struct Needs : cctv_test::Rig {
    eng::Image* hunger = nullptr;
    eng::Image* thirst = nullptr;
    Pirozhok* kitchen = nullptr;

    explicit Needs(int night = 1) {
        world.prefs().setInt(pref::kSave, night);
        eng::GameObject* desk = cctv->gameObject();
        hunger = world.create("golod_bar", desk)->AddComponent<eng::Image>();
        thirst = world.create("zhazh_bar", desk)->AddComponent<eng::Image>();
        cctv->golod_bar = hunger;
        cctv->zhazh_bar = thirst;
        cctv->rewardButtonG = hidden("rewardButtonG");
        cctv->rewardButtonW = hidden("rewardButtonW");
        cctv->butonEat = hidden("butonEat");
        cctv->butonZhazh = hidden("butonZhazh");
        kitchen = world.create("Pirozhok")->AddComponent<Pirozhok>();
        cctv->otrav = true;  // he stays where a test puts him
    }
    eng::GameObject* hidden(const char* name) {
        eng::GameObject* o = world.create(name, cctv->gameObject());
        o->SetActive(false);
        return o;
    }
    bool shown(const eng::Ref<eng::GameObject>& o) const { return o->activeSelf(); }
};

TEST(NeedBars, NightOneEmptiesHungerFirstAfterAboutTwoHundredSeconds) {
    Needs rig(1);
    rig.frames(1);
    EXPECT_FLOAT_EQ(rig.cctv->speedGolod, 0.005f);
    EXPECT_FLOAT_EQ(rig.cctv->speedZhazh, 0.005f / 1.5f);
    rig.seconds(198.5);
    EXPECT_FALSE(rig.death->dying());
    rig.seconds(3.0);
    EXPECT_TRUE(rig.death->dying());
    EXPECT_FLOAT_EQ(rig.hunger->fillAmount(), 0.0f);
    EXPECT_NEAR(rig.thirst->fillAmount(), 1.0f - 200.0f / 300.0f, 0.01f);
    // Through the Vorlan's kill entry: every sequence of the desk stops with it.
    EXPECT_FALSE(rig.cctv->allowAIMovement);
    EXPECT_TRUE(rig.shown(rig.cctv->rewardButtonG));
    EXPECT_FALSE(rig.shown(rig.cctv->rewardButtonW));
}

TEST(NeedBars, AnEmptyBarKillsOnceAndTheClockEndsWithIt) {
    Needs rig(1);
    rig.frames(1);
    rig.thirst->setFillAmount(0.002f);
    rig.seconds(1.05);
    ASSERT_TRUE(rig.death->dying());
    EXPECT_FLOAT_EQ(rig.thirst->fillAmount(), 0.0f);  // clamped, never below
    const float hunger = rig.hunger->fillAmount();
    rig.thirst->setFillAmount(0.5f);
    rig.seconds(5.0);
    EXPECT_FLOAT_EQ(rig.hunger->fillAmount(), hunger);
    EXPECT_EQ(rig.world.prefs().getInt(pref::kDeathCount, 0), 1);
}

struct OfferCase {
    const char* name;
    float hunger;
    float thirst;
    bool hungerOffer;
    bool thirstOffer;
};

class Offers : public ::testing::TestWithParam<OfferCase> {};

// The offer shows at a quarter or below and hides again above it, each bar on its own.
TEST_P(Offers, ShowAtAQuarterOrBelow) {
    const OfferCase& c = GetParam();
    Needs rig(1);
    rig.frames(1);
    rig.cctv->speedGolod = 0.0f;
    rig.cctv->speedZhazh = 0.0f;
    rig.cctv->rewardButtonG->SetActive(!c.hungerOffer);
    rig.cctv->rewardButtonW->SetActive(!c.thirstOffer);
    rig.hunger->setFillAmount(c.hunger);
    rig.thirst->setFillAmount(c.thirst);
    rig.seconds(1.05);
    EXPECT_EQ(rig.shown(rig.cctv->rewardButtonG), c.hungerOffer);
    EXPECT_EQ(rig.shown(rig.cctv->rewardButtonW), c.thirstOffer);
}

INSTANTIATE_TEST_SUITE_P(NeedBars, Offers,
                         ::testing::Values(OfferCase{"bothAtAQuarter", 0.25f, 0.25f, true, true},
                                           OfferCase{"bothJustAbove", 0.26f, 0.26f, false, false},
                                           OfferCase{"hungerLowOnly", 0.1f, 0.9f, true, false},
                                           OfferCase{"thirstLowOnly", 0.9f, 0.25f, false, true}),
                         testing_support::ByName{});

struct FeedCase {
    const char* name;
    int vorlanRoom;
    int watchedRoom;
    int pies;
    int teas;
    bool eat;
    bool drink;
};

class FeedControls : public ::testing::TestWithParam<FeedCase> {};

// Shown within 0.1 s while he stands in the room last watched (never the first room) and the
// kitchen has that one in stock; the monitor need not be up.
TEST_P(FeedControls, FollowTheWatchedRoomAndTheStock) {
    const FeedCase& c = GetParam();
    Needs rig(1);
    rig.frames(1);
    rig.kitchen->pirogi_count = c.pies;
    rig.kitchen->chai_count = c.teas;
    rig.cctv->butonEat->SetActive(!c.eat);
    rig.cctv->butonZhazh->SetActive(!c.drink);
    rig.cctv->VorlanPosition(c.vorlanRoom);
    rig.cctv->ChangeCameraTo(c.watchedRoom);
    rig.cctv->offCameras();
    rig.seconds(0.12);
    EXPECT_EQ(rig.shown(rig.cctv->butonEat), c.eat);
    EXPECT_EQ(rig.shown(rig.cctv->butonZhazh), c.drink);
}

INSTANTIATE_TEST_SUITE_P(NeedBars, FeedControls,
                         ::testing::Values(FeedCase{"watchedWithBoth", 2, 2, 1, 1, true, true},
                                           FeedCase{"anotherRoomWatched", 2, 3, 1, 1, false, false},
                                           FeedCase{"theFirstRoomNever", 0, 0, 1, 1, false, false},
                                           FeedCase{"noPies", 5, 5, 0, 3, false, true},
                                           FeedCase{"noTea", 5, 5, 3, 0, true, false},
                                           FeedCase{"atTheDoorsNoRoomMatches", 8, 7, 1, 1, false, false}),
                         testing_support::ByName{});

} // namespace

namespace {

// A scene without a bar is told once; the clock then changes nothing and kills nobody.
TEST(NeedBars, AMissingBarIsReportedOnceAndNothingRunsDown) {
    Needs rig(1);
    rig.cctv->golod_bar = nullptr;
    rig.thirst->setFillAmount(0.004f);
    eng::Log::clear();
    rig.frames(1);
    rig.seconds(5.0);
    int told = 0;
    for (const std::string& line : eng::Log::lines()) told += line.find("golod_bar is missing") != std::string::npos ? 1 : 0;
    EXPECT_EQ(told, 1);
    EXPECT_FLOAT_EQ(rig.thirst->fillAmount(), 0.004f);
    EXPECT_FALSE(rig.death->dying());
}

} // namespace
