// The menu's quality selector and the frame-rate cap.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "tests/support/CaseName.h"
#include "tests/support/FirstStart.h"
#include "tests/support/GameWorld.h"

namespace {

using testing_support::PrintTo;

constexpr int kLevels = 4;

class DisplaySettings : public ::testing::Test {
protected:
    testing_support::GameWorld game;

    void openMenu() { testing_support::openMenuPastFirstStart(game); }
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
    std::optional<int> stored;
    int applied;
    bool reported;
};

class StoredQualityIsApplied : public DisplaySettings, public ::testing::WithParamInterface<StoredQuality> {};

TEST_P(StoredQualityIsApplied, AtTheMenusStart) {
    const StoredQuality& c = GetParam();
    if (c.stored) game.world.prefs().setInt(pref::kQuality, *c.stored);
    game.world.renderSettings().qualityLevel = 0;
    eng::Log::clear();
    openMenu();
    expectPainted(c.applied);
    EXPECT_EQ(game.world.prefs().getInt(pref::kQuality, -1), c.applied);
    EXPECT_EQ(game.world.renderSettings().qualityLevel, c.applied);
    EXPECT_EQ(eng::Log::count("Quality level"), c.reported ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredQualityIsApplied,
                         ::testing::Values(StoredQuality{"fresh install", std::nullopt, 2, false},
                                           StoredQuality{"lowest", 0, 0, false}, StoredQuality{"highest", 3, 3, false},
                                           StoredQuality{"past the labels", 9, 2, true},
                                           StoredQuality{"below zero", -1, 2, true}),
                         testing_support::ByName{});

TEST_F(DisplaySettings, AQualityButtonPaintsStoresAndAppliesItsLevelAndTheNextStartKeepsIt) {
    openMenu();
    ASSERT_TRUE(game.tap("openSettings"));
    ASSERT_TRUE(game.tap("QualityChange1"));
    expectPainted(1);
    EXPECT_EQ(game.world.prefs().getInt(pref::kQuality, -1), 1);
    EXPECT_EQ(game.world.renderSettings().qualityLevel, 1);
    openMenu();
    expectPainted(1);
}

TEST_F(DisplaySettings, TheFrameRateCapHoldsAcrossSceneLoads) {
    openMenu();
    for (int scene : {scene::kOffice.index, scene::kEnding.index, scene::kCustomNight.index}) {
        game.world.loadScene(scene);
        game.frames(2);
        ASSERT_EQ(game.world.activeSceneIndex(), scene);
        EXPECT_EQ(game.world.renderSettings().targetFrameRate, 120) << scene;
        EXPECT_EQ(game.world.renderSettings().vSyncCount, 0) << scene;
    }
}

} // namespace
