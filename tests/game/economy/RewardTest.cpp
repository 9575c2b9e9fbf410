// Rewarded videos and their rewards: each kind granted once on its close, the power bonus,
// the log lines of both listeners, and the safe forms (a stray close, an interstitial's
// close, a scene change under an advert, a reward without its target).
#include <gtest/gtest.h>

#include <string>

#include "engine/ads/AdService.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/economy/AdKey.h"
#include "game/economy/InitDeal.h"
#include "game/economy/RewardDeal.h"
#include "game/economy/ShopManager.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "tests/support/FirstStart.h"
#include "tests/support/GameWorld.h"

namespace {

using testing_support::GameWorld;

// Drives the rewards through two kinds of world: a small Desk with two bars and a RewardDeal, and
// the game's own scenes loaded in a GameWorld. A test asks for a kind or taps an offer, lets the
// advert close by itself or closes it by hand, and then reads the bar, power or money. Frames are
// stepped after an ask or a posted event, because the result is read from the world once it has
// moved on. The scenes' instance pointers are read only after a load and some frames.
eng::AdEvent closed() { return {eng::AdEvent::Type::Closed, true}; }

// A desk with only its two need bars, and the rewards beside it.
struct Desk {
    eng::World world;
    CCTV* desk = nullptr;
    RewardDeal* rewards = nullptr;
    eng::Image* hunger = nullptr;
    eng::Image* thirst = nullptr;
    // With Instant the advert has run and closed by the time ask() returns; with Overlay it stays
    // open until the test calls closeOverlay(), which lets a test look at the bars before the
    // close.
    explicit Desk(eng::AdMode mode = eng::AdMode::Instant) {
        eng::Log::setEcho(false);
        world.ads().setMode(mode);
        eng::GameObject* o = world.create("desk");
        desk = o->AddComponent<CCTV>();
        desk->setEnabled(false);  // only its bars take part here
        hunger = world.create("golod_bar", o)->AddComponent<eng::Image>();
        thirst = world.create("zhazh_bar", o)->AddComponent<eng::Image>();
        // No scene file wires this desk, so the bars are handed to it here, before the first frame
        // runs.
        desk->golod_bar = hunger;
        desk->zhazh_bar = thirst;
        rewards = world.create("rewards")->AddComponent<RewardDeal>();
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1.0 / 60);
    }
    void ask(const char* kind) {
        rewards->ShowRewardAds(kind);
        frames(1);
    }
};

TEST(Rewards, HungerAtEightTenthsEndsFullNotOverfull) {
    Desk d;
    // The gain is 0.5, so 0.8 would come to 1.3; the bar has to stop at exactly 1.
    d.hunger->setFillAmount(0.8f);
    d.ask(RewardDeal::kHungry);
    EXPECT_EQ(d.hunger->fillAmount(), 1.0f);
}

TEST(Rewards, TwoVideosInARowRaiseHungerThenThirstEachOnItsOwnClose) {
    Desk d(eng::AdMode::Overlay);
    // The two bars start at different values, so a reward that lands on the wrong one shows:
    // hunger goes from 0.2 to 0.7 and thirst from 0.1 to 0.6.
    d.hunger->setFillAmount(0.2f);
    d.thirst->setFillAmount(0.1f);
    d.ask(RewardDeal::kHungry);
    EXPECT_FLOAT_EQ(d.hunger->fillAmount(), 0.2f) << "granted before the close";
    d.world.ads().closeOverlay();  // closed early: granted all the same
    d.frames(1);
    EXPECT_FLOAT_EQ(d.hunger->fillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(d.thirst->fillAmount(), 0.1f);
    d.ask(RewardDeal::kWater);
    d.world.ads().closeOverlay();
    d.frames(1);
    EXPECT_FLOAT_EQ(d.hunger->fillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(d.thirst->fillAmount(), 0.6f);
    EXPECT_EQ(d.rewards->reward_id, RewardDeal::kWater) << "the kind is kept after the reward";
}

TEST(Rewards, OneCloseGrantsOnceAndAStrayOrAnInterstitialCloseNothing) {
    Desk d;
    d.hunger->setFillAmount(0.1f);
    d.ask(RewardDeal::kHungry);
    EXPECT_FLOAT_EQ(d.hunger->fillAmount(), 0.6f);
    // This close has no ask before it. Since reward_id still holds the hungry kind after a grant,
    // the kind alone cannot mean that a reward is due; if it did, the bar would go from 0.6 to
    // full here.
    d.world.ads().post(closed());
    d.frames(1);
    EXPECT_FLOAT_EQ(d.hunger->fillAmount(), 0.6f) << "a repeated close granted again";

    d.world.ads().show(eng::AdKind::Interstitial);
    d.frames(2);
    EXPECT_FLOAT_EQ(d.hunger->fillAmount(), 0.6f) << "an interstitial granted the last kind";
}

TEST(Rewards, AVideoThatIsNotLoadedOrFailsGrantsNothing) {
    for (eng::AdMode mode : {eng::AdMode::FailLoad, eng::AdMode::Expire, eng::AdMode::FailShow}) {
        // Each mode gets a desk of its own, so nothing granted or left pending in one pass can
        // reach the next.
        Desk d(mode);
        d.hunger->setFillAmount(0.1f);
        d.ask(RewardDeal::kHungry);
        // A second frame after the one inside ask(), so a grant that came late would be seen too.
        d.frames(1);
        EXPECT_FLOAT_EQ(d.hunger->fillAmount(), 0.1f) << static_cast<int>(mode);
    }
}

TEST(Rewards, PowerBonusRaisesNinetyFiveToOneTwentyFiveAndHidesItsButton) {
    GameWorld g;
    g.load(scene::kOffice.index);
    g.frames(2);
    EnergyGG* energy = EnergyGG::instance;
    energy->speed_power = 1e6f;  // no drain meanwhile
    // The bonus is 30 and is not cut off at 100: 95 becomes 125.
    energy->power = 95;
    ASSERT_TRUE(g.tap("ShowRewardAdspower"));
    g.frames(1);
    EXPECT_EQ(energy->power, 125);
    EXPECT_EQ(energy->text_power->text, "125") << "the label waits for the next drain";
    // The button is looked up again after it was hidden, so this relies on find() returning
    // inactive objects as well.
    EXPECT_FALSE(g.find("ShowRewardAdspower")->activeSelf());
}

TEST(Rewards, TheDesksOffersRefillTheirBarsThroughAnAdvert) {
    struct Case {
        const char* offer;
        bool hunger;
    };
    for (Case c : {Case{"ShowRewardAdshungry", true}, Case{"ShowRewardAdswater", false}}) {
        GameWorld g;
        g.load(scene::kOffice.index);
        g.frames(2);
        CCTV* desk = CCTV::instance;
        eng::Image* bar = c.hunger ? desk->golod_bar.get() : desk->zhazh_bar.get();
        eng::Image* other = c.hunger ? desk->zhazh_bar.get() : desk->golod_bar.get();
        bar->setFillAmount(0.2f);
        g.seconds(1.1);  // the bar clock shows the offer
        // Read after the wait, not taken from the 0.2 set above, because the bars may have moved
        // during those 1.1 seconds.
        const float before = bar->fillAmount();
        const float otherBefore = other->fillAmount();
        ASSERT_TRUE(g.find(c.offer)->activeInHierarchy()) << c.offer;
        ASSERT_TRUE(g.tap(c.offer));
        // No frames are run here after the tap, so the gain must be in place when tap() returns.
        // The margin of 0.02 leaves room for the bar's own movement meanwhile.
        EXPECT_NEAR(bar->fillAmount(), before + RewardDeal::kNeedGain, 0.02f) << c.offer;
        EXPECT_NEAR(other->fillAmount(), otherBefore, 0.02f) << c.offer;
    }
}

TEST(Rewards, ARewardWithoutItsTargetGrantsNothingAndSaysSoOnce) {
    GameWorld g;
    g.load(scene::kOffice.index);
    g.frames(2);
    // Drops what loading the scene wrote, so the count below covers just the two asks.
    eng::Log::clear();
    const int before = g.world.prefs().getInt(pref::kMoney, 0);
    for (int i = 0; i < 2; ++i) {
        // The office has no ShopManager to take the money. Both asks go through a whole advert,
        // yet the balance stays put and the second one adds no further line.
        RewardDeal::instance->ShowRewardAds(RewardDeal::kMoney);
        g.frames(2);
    }
    EXPECT_EQ(g.world.prefs().getInt(pref::kMoney, 0), before);
    EXPECT_EQ(eng::Log::count("ShopManager for the money reward"), 1);
}

TEST(Rewards, AnAdvertClosedAfterASceneChangeGrantsNothingAndBreaksNothing) {
    GameWorld g;
    g.world.ads().setMode(eng::AdMode::Overlay);
    testing_support::pastFirstStart(g.world);
    g.load(scene::kMenu.index);
    g.frames(2);
    ASSERT_TRUE(g.tap("openShop"));
    ASSERT_TRUE(g.tap("ShowRewardAdsmoney"));
    ASSERT_TRUE(g.world.ads().showing());
    // The scene is changed while the advert is open, which takes away the shop that asked for the
    // money. The close then arrives in the office, where the reward has no target.
    g.world.loadScene(scene::kOffice.index);
    g.frames(2);
    EXPECT_TRUE(g.world.ads().showing()) << "the advert stays over the new scene";
    ASSERT_TRUE(g.tap("closeAdvert"));
    g.frames(2);
    EXPECT_EQ(g.world.prefs().getInt(pref::kMoney, 0), 0);
    // Closing the advert in a scene other than the one that opened it must still leave time
    // running at normal speed.
    EXPECT_EQ(g.world.time().timeScale, 1.0f);
}

TEST(Rewards, EachListenerWritesThePartsLogLines) {
    struct Case {
        eng::AdEvent event;
        std::string initDeal;   // empty: no line
        std::string rewardDeal;
    };
    using T = eng::AdEvent::Type;
    // The listeners differ in the Closed and Finished rows, where only InitDeal writes a line. The
    // amounts also fix the number format: 1.0 is written as "1" and 0.5 as "0.5".
    const Case cases[] = {
        {{T::Loaded, true}, "Video loaded", "Video loaded"},
        {{T::FailedToLoad}, "Video failed", "Video failed"},
        {{T::ShowFailed}, "Video show failed", "Video show failed"},
        {{T::Shown}, "Video shown", "Video shown"},
        {{T::Clicked}, "Video clicked", "Video clicked"},
        {{T::Closed, false}, "Video closed", ""},
        {{T::Finished, false, 1.0, "coins"}, "Reward: 1 coins", ""},
        {{T::Finished, false, 0.5, "gems"}, "Reward: 0.5 gems", ""},
        {{T::Expired}, "Video expired", "Video expired"},
    };
    // One listener per world, InitDeal on the first pass and RewardDeal on the second, so each
    // line in the log has a known writer.
    for (int which = 0; which < 2; ++which) {
        eng::World world;
        eng::Log::setEcho(false);
        eng::GameObject* o = world.create("adverts");
        if (which == 0)
            o->AddComponent<InitDeal>();
        else
            o->AddComponent<RewardDeal>();
        world.step(1.0 / 60);
        world.step(1.0 / 60);
        for (const Case& c : cases) {
            // Cleared before every event, so a size of 1 means that this event alone wrote exactly
            // one line.
            eng::Log::clear();
            world.ads().post(c.event);
            world.step(1.0 / 60);
            const std::string& want = which == 0 ? c.initDeal : c.rewardDeal;
            if (want.empty()) {
                EXPECT_TRUE(eng::Log::lines().empty()) << which << " " << static_cast<int>(c.event.type);
            } else {
                // An ASSERT, because the next check reads the first line and must not run on an
                // empty log.
                ASSERT_EQ(eng::Log::lines().size(), 1u) << want;
                EXPECT_EQ(eng::Log::lines()[0], want);
            }
        }
    }
}

TEST(Rewards, TheAdvertKeyIsNeverLoggedOrShown) {
    GameWorld g;
    g.world.ads().setMode(eng::AdMode::Overlay);
    g.world.ads().setTesting(true);
    // Cleared before the menu loads, so the search at the end also covers what the start and the
    // advert's request write.
    eng::Log::clear();
    testing_support::pastFirstStart(g.world);
    g.load(scene::kMenu.index);
    g.frames(2);
    ASSERT_TRUE(g.tap("openShop"));
    ASSERT_TRUE(g.tap("ShowRewardAdsmoney"));
    const std::string key(economy::appKey());
    // Overlay mode keeps the advert open at this point, so the walk covers its texts along with
    // those of the menu.
    g.world.forEachObject([&](eng::GameObject* o) {
        if (auto* t = o->GetComponent<eng::Text>()) {
            EXPECT_EQ(t->text.find(key), std::string::npos) << o->name;
        }
    });
    ASSERT_TRUE(g.tap("closeAdvert"));
    g.frames(2);
    for (const std::string& line : eng::Log::lines()) EXPECT_EQ(line.find(key), std::string::npos) << line;
    // From nothing to 300 proves that the advert ran through to its reward, so the searches above
    // covered the whole path.
    EXPECT_EQ(ShopManager::instance->money, 300);
}

} // namespace
