// The menu's quality selector and the frame-rate cap.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/menu/QualitySett.h"
#include "tests/support/CaseName.h"
#include "tests/support/FirstStart.h"
#include "tests/support/GameWorld.h"

namespace {

using testing_support::PrintTo;

// The buttons are named QualityChange0 to QualityChange3, so this count has to follow the menu's
// selector.
constexpr int kLevels = 4;

class DisplaySettings : public ::testing::Test {
protected:
    testing_support::GameWorld game;

    void openMenu() { testing_support::openMenuPastFirstStart(game); }
    // A missing button is recorded as a failure and answered with the clear colour, which is
    // neither red nor white, so the paint check fails as well instead of crashing.
    eng::Color labelColor(int i) const {
        eng::GameObject* button = game.find("QualityChange" + std::to_string(i));
        EXPECT_NE(button, nullptr) << i;
        return button ? button->findChild("label")->GetComponent<eng::Text>()->color : eng::Color::clear();
    }
    // Only label `chosen` is red; every other one is white.
    void expectPainted(int chosen) const {
        for (int i = 0; i < kLevels; ++i)
            EXPECT_EQ(labelColor(i), i == chosen ? eng::Color::red() : eng::Color::white()) << "label " << i;
    }
};

struct StoredQuality {
    const char* name;
    // An empty optional means that nothing is stored, which must stay distinct from 0, the lowest
    // level a player can pick.
    std::optional<int> stored;
    int applied;
    // Whether the log must hold a line about the level: true for the stored values that lie
    // outside the labels.
    bool reported;
};

class StoredQualityIsApplied : public DisplaySettings, public ::testing::WithParamInterface<StoredQuality> {};

TEST_P(StoredQualityIsApplied, AtTheMenusStart) {
    const StoredQuality& c = GetParam();
    if (c.stored) game.world.prefs().setInt(pref::kQuality, *c.stored);
    // Starts from 0, so an applied level other than 0 proves that the menu wrote it.
    game.world.renderSettings().qualityLevel = 0;
    eng::Log::clear();
    openMenu();
    expectPainted(c.applied);
    // A fresh install stores no choice of the player's: the measured level may still come.
    EXPECT_EQ(game.world.prefs().getInt(pref::kQuality, -1), c.stored ? c.applied : -1);
    EXPECT_EQ(game.world.renderSettings().qualityLevel, c.applied);
    EXPECT_EQ(eng::Log::count("Quality level"), c.reported ? 1 : 0);
}

// The labels run from 0 to 3. A stored 9 or -1 lies outside, so level 2 is applied, the store is
// corrected to 2 and one line is logged. A fresh install also runs at 2, but silently and with
// nothing stored.
INSTANTIATE_TEST_SUITE_P(Cases, StoredQualityIsApplied,
                         ::testing::Values(StoredQuality{"fresh install", std::nullopt, 2, false},
                                           StoredQuality{"lowest", 0, 0, false}, StoredQuality{"highest", 3, 3, false},
                                           StoredQuality{"past the labels", 9, 2, true},
                                           StoredQuality{"below zero", -1, 2, true}),
                         testing_support::ByName{});

// The frame timer is the world's own clock: a world stepped at 20 fps is a machine that
// draws the menu in 50 ms a frame.
struct MeasuredStart {
    const char* name;
    double fps;
    int chosen;
};

class AFreshInstallMeasuresItsFrames : public ::testing::TestWithParam<MeasuredStart> {};

TEST_P(AFreshInstallMeasuresItsFrames, ThenAppliesAndStoresTheLevelApart) {
    const MeasuredStart& c = GetParam();
    // The frame rate is fixed for the whole life of this world, so the measurement sees frames of
    // equal length: 50 ms each at 20 fps.
    testing_support::GameWorld game{c.fps};
    testing_support::openMenuPastFirstStart(game);
    // Until the frames have been watched the game runs at the default level.
    EXPECT_EQ(game.world.renderSettings().qualityLevel, pref::kQualityDefault);
    // Half a second is too short for a verdict and 3.5 seconds in all must be enough, even at 8
    // fps, where that is only 28 frames.
    game.seconds(0.5);
    EXPECT_FALSE(game.world.prefs().hasKey(pref::kMeasuredQuality)) << "chosen before the frames were watched";
    game.seconds(3.0);
    EXPECT_EQ(game.world.prefs().getInt(pref::kMeasuredQuality, -1), c.chosen);
    EXPECT_EQ(game.world.renderSettings().qualityLevel, c.chosen);
    // The measured level has its own key. Were it written to the player's key, a later start could
    // not tell a measurement from a choice.
    EXPECT_FALSE(game.world.prefs().hasKey(pref::kQuality));
    // The next start takes the stored level without watching again.
    game.world.renderSettings().qualityLevel = 3;
    testing_support::openMenuPastFirstStart(game);
    EXPECT_EQ(game.world.renderSettings().qualityLevel, c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Cases, AFreshInstallMeasuresItsFrames,
                         ::testing::Values(MeasuredStart{"keeps up at 60 fps", 60.0, 2}, MeasuredStart{"45 fps", 45.0, 2},
                                           MeasuredStart{"30 fps", 30.0, 1}, MeasuredStart{"20 fps", 20.0, 0},
                                           MeasuredStart{"8 fps", 8.0, 0}),
                         testing_support::ByName{});

// The cases stand one frame per second to either side of 40 and 24 fps, so rounding in the
// division cannot tip them: 41 gives level 2, 39 and 25 give 1, 23 gives 0. A frame time of zero,
// a negative one and NaN say nothing about the machine and give the default, 2.
TEST(QualityFromFrameTime, BoundariesAndNonsense) {
    struct Case {
        float seconds;
        int level;
    };
    for (Case c : {Case{1.0f / 60.0f, 2}, Case{1.0f / 41.0f, 2}, Case{1.0f / 39.0f, 1}, Case{1.0f / 25.0f, 1},
                   Case{1.0f / 23.0f, 0}, Case{0.0f, 2}, Case{-1.0f, 2}, Case{std::nanf(""), 2}})
        EXPECT_EQ(QualitySett::levelForFrameTime(c.seconds), c.level) << c.seconds;
}

TEST(QualityFromFrameTime, ThePlayersChoiceWinsOverTheMeasuredOne) {
    testing_support::GameWorld slow{20.0};
    // Both keys are stored with the levels furthest apart, 0 and 3, so the level applied shows
    // plainly which one was taken.
    slow.world.prefs().setInt(pref::kMeasuredQuality, 0);
    slow.world.prefs().setInt(pref::kQuality, 3);
    testing_support::openMenuPastFirstStart(slow);
    EXPECT_EQ(slow.world.renderSettings().qualityLevel, 3);

    // Picked while the first start still watches: the watch ends without a say.
    testing_support::GameWorld fresh{20.0};
    testing_support::openMenuPastFirstStart(fresh);
    ASSERT_TRUE(fresh.tap("openSettings"));
    ASSERT_TRUE(fresh.tap("QualityChange3"));
    // Longer than the 3.5 seconds in which the test above has its verdict, so a watch still
    // running would have stored its level by now.
    fresh.seconds(4.0);
    EXPECT_EQ(fresh.world.renderSettings().qualityLevel, 3);
    EXPECT_FALSE(fresh.world.prefs().hasKey(pref::kMeasuredQuality));
}

TEST_F(DisplaySettings, AQualityButtonPaintsStoresAndAppliesItsLevelAndTheNextStartKeepsIt) {
    openMenu();
    ASSERT_TRUE(game.tap("openSettings"));
    ASSERT_TRUE(game.tap("QualityChange1"));
    expectPainted(1);
    EXPECT_EQ(game.world.prefs().getInt(pref::kQuality, -1), 1);
    EXPECT_EQ(game.world.renderSettings().qualityLevel, 1);
    // Opening the menu again in the same world stands for the next start: the preferences stay and
    // the labels are painted anew from them.
    openMenu();
    expectPainted(1);
}

TEST_F(DisplaySettings, TheFrameRateCapHoldsAcrossSceneLoads) {
    openMenu();
    for (int scene : {scene::kOffice.index, scene::kEnding.index, scene::kCustomNight.index}) {
        game.world.loadScene(scene);
        game.frames(2);
        // Makes sure the new scene is really running, so that the cap is not read in the one
        // before it.
        ASSERT_EQ(game.world.activeSceneIndex(), scene);
        EXPECT_EQ(game.world.renderSettings().targetFrameRate, 120) << scene;
        EXPECT_EQ(game.world.renderSettings().vSyncCount, 0) << scene;
    }
}

} // namespace
