// The advert stand-in as the game relies on it: events only at the service's point of the
// frame, one listener, the house advert pausing the game and giving back what it had, and
// each way an advert can fail.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/ads/RewardedVideoListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

// Drives the advert service through a world stepped frame by frame and compares the events a
// listener wrote down with the expected list. The rig sets the mode, initialises, registers the
// listener and lets the first load events pass, so most tests start with an empty list and a
// loaded advert. A show call is then followed by a frame, since events are delivered only while
// the world steps. The overlay tests also look at the advert's objects in the world and close it
// with a simulated finger.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef0123456789abcdef";

// Writes down what it hears, with the frame it heard it in.
struct Ear : RewardedVideoListener {
    std::vector<std::string> heard;
    // Registered along with the listener's pointer; resetting it tells the service that the
    // listener is gone.
    std::shared_ptr<LifeToken> life = std::make_shared<LifeToken>();
    void note(const std::string& what) { heard.push_back(what); }
    void onRewardedVideoLoaded(bool) override { note("loaded"); }
    void onRewardedVideoFailedToLoad() override { note("failed"); }
    void onRewardedVideoShowFailed() override { note("show failed"); }
    void onRewardedVideoShown() override { note("shown"); }
    void onRewardedVideoClosed(bool finished) override { note(finished ? "closed finished" : "closed early"); }
    void onRewardedVideoFinished(double, const std::string&) override { note("finished"); }
    void onRewardedVideoExpired() override { note("expired"); }
};

struct Rig {
    World world;
    Ear ear;
    // The mode is set before initialising, as that is when loading starts. The frame delivers the
    // first load's events, and clearing them leaves each test only what it causes itself.
    Rig(AdMode mode) {
        Log::setEcho(false);
        world.ads().setMode(mode);
        world.ads().initialize(kKey, true, true);
        world.ads().setRewardedVideoCallbacks(&ear, ear.life);
        frame();
        ear.heard.clear();
    }
    AdService& ads() { return world.ads(); }
    void frame() { world.step(1.0 / 60); }
    void seconds(double s) {
        // Adding 0.5 rounds to the nearest whole frame, so a product just under 600 still gives
        // 600 frames for 10 seconds.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) frame();
    }
    // Presses and lifts the finger in separate frames, so a successful tap moves the world on by
    // two. With the button absent or inactive it returns false and steps no frame.
    bool tapClose() {
        GameObject* close = world.find("houseAdvert/closeAdvert");
        if (!close || !close->activeInHierarchy()) return false;
        auto p = world.pointer().screenPointOf(close);
        world.input().fingerDown(1, *p);
        frame();
        world.input().fingerUp(1, *p);
        frame();
        return true;
    }
};

TEST(AdService, EventsArriveAtTheFramesPointNeverInsideTheShowCall) {
    Rig rig(AdMode::Instant);
    ASSERT_TRUE(rig.ads().isLoaded(AdKind::Rewarded));
    rig.ads().show(AdKind::Rewarded);
    EXPECT_TRUE(rig.ear.heard.empty()) << "an event came from inside show";
    rig.frame();
    // One frame brings the whole advert in instant mode, and the closing "loaded" is the next
    // advert being ready.
    EXPECT_EQ(rig.ear.heard, (std::vector<std::string>{"shown", "finished", "closed finished", "loaded"}));
}

TEST(AdService, TheLastListenerRegisteredHearsAndAGoneOneIsDropped) {
    Rig rig(AdMode::Instant);
    Ear other;
    rig.ads().setRewardedVideoCallbacks(&other, other.life);
    rig.ads().show(AdKind::Rewarded);
    rig.frame();
    EXPECT_TRUE(rig.ear.heard.empty());
    EXPECT_FALSE(other.heard.empty());

    other.heard.clear();
    rig.ads().show(AdKind::Rewarded);
    // Dropped between the show call and the frame, while the events are still waiting. The object
    // itself lives on, so its list can be read afterwards.
    other.life.reset();  // destroyed before the events come
    rig.frame();
    EXPECT_TRUE(other.heard.empty());
}

TEST(AdService, InitialisingAgainChangesNothingAndABadKeyStaysOutOfTheLog) {
    Rig rig(AdMode::Instant);
    rig.ads().initialize(kKey, true, true);
    rig.frame();
    EXPECT_TRUE(rig.ear.heard.empty()) << "a second initialisation loaded again";

    World fresh;
    Log::clear();
    // Same length as the accepted key, differing only in its capital letters.
    const std::string bad = "0123456789ABCDEF0123456789abcdef0123456789abcdef";
    fresh.ads().initialize(bad, true, true);
    EXPECT_FALSE(fresh.ads().initialized());
    EXPECT_FALSE(fresh.ads().isLoaded(AdKind::Rewarded));
    // Exactly one line proves the refusal is reported, and the loop then proves the report does
    // not quote the key.
    EXPECT_EQ(Log::lines().size(), 1u);
    for (const std::string& line : Log::lines()) EXPECT_EQ(line.find(bad), std::string::npos) << line;
}

TEST(AdService, EachFailureIsAnEventAndShowsNothing) {
    // What the listener hears in the frame after initialising, and in the frame after a show call.
    struct Case {
        AdMode mode;
        std::vector<std::string> afterInit;
        std::vector<std::string> afterShow;
    };
    const Case cases[] = {
        {AdMode::FailLoad, {"failed"}, {}},
        {AdMode::Expire, {"loaded", "expired"}, {}},
        {AdMode::FailShow, {"loaded"}, {"show failed"}},
    };
    for (const Case& c : cases) {
        World world;
        Ear ear;
        world.ads().setMode(c.mode);
        world.ads().initialize(kKey, true, true);
        // Registering after initialising misses nothing, because the load events wait for the next
        // step.
        world.ads().setRewardedVideoCallbacks(&ear, ear.life);
        world.step(1.0 / 60);
        EXPECT_EQ(ear.heard, c.afterInit);
        ear.heard.clear();
        // Called even when the load failed or the advert expired; those two cases must then stay
        // silent.
        world.ads().show(AdKind::Rewarded);
        world.step(1.0 / 60);
        EXPECT_EQ(ear.heard, c.afterShow);
        EXPECT_FALSE(world.ads().showing());
        EXPECT_EQ(world.find("houseAdvert"), nullptr);
    }
}

TEST(AdService, TheHouseAdvertPausesTheGameAndGivesBackWhatItHad) {
    struct Case {
        float scale;
        bool soundPaused;
    };
    // The second case is a game already paused with its sound off, and 0.5 shows that the old
    // scale is put back rather than a plain 1.
    for (Case c : {Case{1.0f, false}, Case{0.0f, true}, Case{0.5f, false}}) {
        Rig rig(AdMode::Overlay);
        rig.world.time().timeScale = c.scale;
        rig.world.audio().pause = c.soundPaused;
        rig.ads().show(AdKind::Rewarded);
        rig.frame();
        EXPECT_EQ(rig.world.time().timeScale, 0.0f);
        EXPECT_TRUE(rig.world.audio().pause);
        // The tap has to work while the time scale is 0, so closing cannot depend on game time.
        ASSERT_TRUE(rig.tapClose());
        EXPECT_FALSE(rig.ads().showing());
        EXPECT_EQ(rig.world.time().timeScale, c.scale) << "an advert must never unpause a paused game";
        EXPECT_EQ(rig.world.audio().pause, c.soundPaused);
    }
}

TEST(AdService, TheOverlayTakesEveryTapAndCountsTheRewardDown) {
    Rig rig(AdMode::Overlay);
    rig.ads().show(AdKind::Rewarded);
    rig.frame();
    // A point near the corner, away from the advert's own controls, must still land on the
    // backdrop and not on the game beneath.
    GameObject* under = rig.world.pointer().uiHit({10, 10});
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->name, "advertBackdrop");
    GameObject* countdown = rig.world.find("houseAdvert/advertCountdown");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->GetComponent<Text>()->text, "Reward in 10");
    // The game stands still meanwhile, so the countdown has to run on unscaled time.
    rig.seconds(rig.ads().rewardedSeconds);
    EXPECT_EQ(rig.ear.heard.back(), "finished");
    ASSERT_TRUE(rig.tapClose());
    // The close is told at the service's point of a later frame, so one more step makes sure it
    // has arrived.
    rig.frame();
    EXPECT_EQ(rig.ear.heard, (std::vector<std::string>{"shown", "finished", "closed finished", "loaded"}));
}

TEST(AdService, ARewardedVideoClosedEarlySaysSoAndAnInterstitialWaitsForItsCloseButton) {
    Rig rig(AdMode::Overlay);
    rig.ads().show(AdKind::Rewarded);
    rig.frame();
    ASSERT_TRUE(rig.tapClose()) << "a rewarded video can be closed from the start";
    rig.frame();
    EXPECT_EQ(rig.ear.heard, (std::vector<std::string>{"shown", "closed early", "loaded"}));

    rig.ear.heard.clear();
    rig.ads().show(AdKind::Interstitial);
    rig.frame();
    // A refused tap steps no frames, so the wait below starts from the single frame already run.
    EXPECT_FALSE(rig.tapClose()) << "the close button shows only after a while";
    rig.seconds(rig.ads().interstitialCloseAfter);
    ASSERT_TRUE(rig.tapClose());
    rig.frame();
    EXPECT_TRUE(rig.ear.heard.empty()) << "an interstitial told the rewarded-video listener";
}

TEST(AdService, TestModeMarksTheAdvert) {
    Rig rig(AdMode::Overlay);
    rig.ads().setTesting(true);
    rig.ads().show(AdKind::Interstitial);
    // Looked up without a frame in between: the overlay's objects exist as soon as show returns.
    EXPECT_NE(rig.world.find("houseAdvert/advertTest"), nullptr);
}

} // namespace
