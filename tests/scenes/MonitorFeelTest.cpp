// How the monitor answers a player: taps while it comes up, the map's lit room, the snow
// that jumps when he steps into the watched room.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/office/CCTV.h"
#include "game/office/CameraView.h"
#include "scenes/look/MonitorStatic.h"
#include "scenes/office/OfficeLayout.h"
#include "tests/support/GameWorld.h"
#include "tests/support/SceneIndex.h"

namespace {

constexpr double kDip = 0.5;    // the view tilting down to the monitor
constexpr double kRise = 1.2;   // the monitor's start-up, its static included
constexpr double kSwitch = 0.15;

class MonitorFeel : public ::testing::Test {
protected:
    testing_support::GameWorld game;

    void SetUp() override {
        game.world.prefs().setInt(pref::kSave, 2);
        game.load(kOffice);
        game.frames(1);
        ASSERT_NE(CCTV::instance, nullptr);
    }
    CCTV& cctv() { return *CCTV::instance; }
    // The middle of an object's rectangle, shown or not: where a finger would land on it.
    eng::Vec2 placeOf(const std::string& path) {
        eng::GameObject* o = game.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<eng::RectTransform>()->screenRect().center() : eng::Vec2{};
    }
    void tapAt(eng::Vec2 p) {
        game.world.input().fingerDown(90, p);
        game.frames(1);
        game.world.input().fingerUp(90, p);
        game.frames(1);
    }
    // Raise, and stop once the start-up has begun and the screen is still not up.
    void raiseToTheRise() {
        ASSERT_TRUE(game.tap("OnOpenTVClick"));
        game.seconds(kDip + 0.1);
        ASSERT_TRUE(cctv().tv_bool);
        ASSERT_FALSE(game.find("gameCanvas")->activeInHierarchy());
    }
    int litButtons() {
        int lit = 0;
        for (eng::Animator* b : cctv().buttons) lit += b->GetBool(CCTV::kCam) ? 1 : 0;
        return lit;
    }
};

struct RiseTap {
    const char* name;
    const char* where;     // an object whose place the finger lands on
    int shownAfter;        // the room up once the monitor has risen
    const char* heard;     // the clip the tap is answered with
};

class MonitorRiseTap : public MonitorFeel, public ::testing::WithParamInterface<RiseTap> {};

TEST_P(MonitorRiseTap, IsAnsweredAtOnceAndKeptWhenItNamesACamera) {
    const RiseTap& c = GetParam();
    raiseToTheRise();
    game.world.audio().clearRequests();
    tapAt(placeOf(c.where));
    EXPECT_GE(game.world.audio().timesPlayed(c.heard), 1) << "the tap went unanswered";
    game.seconds(kRise + kSwitch + 0.1);
    EXPECT_EQ(cctv().lastCamera, c.shownAfter);
    EXPECT_TRUE(cctv().buttons[static_cast<std::size_t>(c.shownAfter)]->GetBool(CCTV::kCam));
    EXPECT_EQ(litButtons(), 1);
}

INSTANTIATE_TEST_SUITE_P(Taps, MonitorRiseTap,
                         ::testing::Values(RiseTap{"OnACamera", "ToggleCamera6", 6, "monitor_switch"},
                                           RiseTap{"OnTheLowerControl", "OnCloseTVClick", 0, scenes::office::kRefusalSound},
                                           RiseTap{"OnTheRoomShown", "ToggleCamera0", 0, "monitor_switch"}),
                         [](const auto& i) { return std::string(i.param.name); });

// A select the monitor's rule ignores (the room on screen, or the one a switch is leaving)
// still gets a sound; a second select of the room being switched to switches again.
struct SwitchTap {
    const char* name;
    int first;          // the room tapped first (-1: none), then, within the switch:
    int second;
    int shownAfter;
    const char* heard;  // what the second tap is answered with
};

class MonitorSwitchTap : public MonitorFeel, public ::testing::WithParamInterface<SwitchTap> {};

TEST_P(MonitorSwitchTap, IsAnsweredAndEndsOnTheRoomTheRuleGives) {
    const SwitchTap& c = GetParam();
    ASSERT_TRUE(game.tap("OnOpenTVClick"));
    game.seconds(kDip + kRise + 0.1);
    ASSERT_EQ(cctv().lastCamera, 0);
    // game.tap takes two frames: both taps land inside one switch.
    if (c.first >= 0) {
        ASSERT_TRUE(game.tap("ToggleCamera" + std::to_string(c.first)));
        ASSERT_FALSE(cctv().allowInteractions) << "the switch is over before the second tap";
    }
    game.world.audio().clearRequests();
    ASSERT_TRUE(game.tap("ToggleCamera" + std::to_string(c.second)));
    EXPECT_GE(game.world.audio().timesPlayed(c.heard), 1) << "the tap went unanswered";
    game.seconds(2 * kSwitch + 0.1);
    EXPECT_EQ(cctv().lastCamera, c.shownAfter);
    EXPECT_EQ(litButtons(), 1);
}

INSTANTIATE_TEST_SUITE_P(Taps, MonitorSwitchTap,
                         ::testing::Values(SwitchTap{"OnTheRoomShown", -1, 0, 0, scenes::office::kRefusalSound},
                                           SwitchTap{"OnTheRoomBeingLeft", 4, 0, 4, scenes::office::kRefusalSound},
                                           SwitchTap{"OnTheRoomBeingSwitchedTo", 4, 4, 4, "monitor_switch"},
                                           SwitchTap{"OnAThirdRoom", 4, 2, 2, "monitor_switch"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(MonitorFeel, TheMapLightsTheRoomOnScreenAndOnlyThatOne) {
    ASSERT_TRUE(game.tap("OnOpenTVClick"));
    game.seconds(kDip + kRise + 0.1);
    for (int room : {3, 7, 1, 5, 0}) {
        ASSERT_TRUE(game.tap("ToggleCamera" + std::to_string(room)));
        game.seconds(kSwitch + 0.05);
        ASSERT_EQ(cctv().lastCamera, room);
        EXPECT_EQ(litButtons(), 1);
        EXPECT_TRUE(cctv().buttons[static_cast<std::size_t>(room)]->GetBool(CCTV::kCam)) << room;
    }
    // The office is on the plan and says who sits there.
    eng::GameObject* office = game.find("mapOffice");
    ASSERT_NE(office, nullptr);
    EXPECT_TRUE(office->activeInHierarchy());
}

TEST_F(MonitorFeel, TheLowerControlSitsWhereTheRaiseControlWas) {
    const eng::Rect raise = game.find("OnOpenTVClick")->GetComponent<eng::RectTransform>()->screenRect();
    ASSERT_TRUE(game.tap("OnOpenTVClick"));
    game.seconds(kDip + kRise + 0.1);
    const eng::Rect lower = game.find("OnCloseTVClick")->GetComponent<eng::RectTransform>()->screenRect();
    EXPECT_NEAR(lower.center().x, raise.center().x, 1.0f);
    EXPECT_NEAR(lower.center().y, raise.center().y, 1.0f);
}

TEST_F(MonitorFeel, TheFeedJumpsWhenHeStepsIntoOrOutOfTheWatchedRoom) {
    ASSERT_TRUE(game.tap("OnOpenTVClick"));
    game.seconds(kDip + kRise + 0.1);
    auto* feed = game.find("feedStatic")->GetComponent<scenes::look::MonitorStatic>();
    ASSERT_NE(feed, nullptr);
    CameraView& shown = *cctv().cameras[static_cast<std::size_t>(cctv().lastCamera)];
    CameraView& other = *cctv().cameras[static_cast<std::size_t>(cctv().lastCamera + 1)];
    const float calm = feed->alpha();
    // In another room he changes nothing on this picture.
    other.VorlanVisible(!other.VorlanVisible());
    game.frames(2);
    EXPECT_FLOAT_EQ(feed->alpha(), calm);
    for (bool in : {true, false}) {
        SCOPED_TRACE(in ? "stepping in" : "stepping out");
        shown.VorlanVisible(in);
        game.frames(2);
        EXPECT_GT(feed->alpha(), calm + 0.2f);
        game.seconds(1.0);
        EXPECT_FLOAT_EQ(feed->alpha(), calm) << "the jump never settled";
    }
}

// The snow is made only for a window that draws it, and no more often than it changes on
// screen, whatever the frame rate: headless the feed never remakes it.
TEST_F(MonitorFeel, TheSnowIsRemadeAtItsOwnRateAndOnlyWhereItIsSeen) {
    ASSERT_TRUE(game.tap("OnOpenTVClick"));
    game.seconds(kDip + kRise + 0.1);
    const eng::Texture* snow = game.find("feedStatic")->GetComponent<eng::Image>()->texture.get();
    ASSERT_NE(snow, nullptr);
    struct Case {
        const char* what;
        bool window;
        double fps;
        int atLeast, atMost;  // new snows in a second
    };
    const Case cases[] = {
        {"headless", false, 60, 0, 0},
        {"a window at 60 fps", true, 60, 29, 31},
        {"a window at 144 fps", true, 144, 29, 31},
        {"a window at 20 fps", true, 20, 19, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::RenderSettings& rs = game.world.renderSettings();
        rs.framesDrawn = c.window ? 1 : 0;
        const std::uint64_t before = snow->version;
        for (int i = 0; i < static_cast<int>(c.fps); ++i) {
            game.world.step(1.0 / c.fps);
            if (c.window) ++rs.framesDrawn;
        }
        const auto made = static_cast<int>(snow->version - before);
        EXPECT_GE(made, c.atLeast);
        EXPECT_LE(made, c.atMost);
    }
}

} // namespace
