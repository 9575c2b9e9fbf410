// The menu controller on its own: publishing itself, and a menu scene that lacks a piece.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/menu/LoadManager.h"
#include "tests/support/GameWorld.h"

namespace {

class LoadManagerTest : public ::testing::Test {
protected:
    testing_support::GameWorld game;

    // The ending scene gives a running world without the menu's own set-up. The log is cleared
    // after the load, so the reports found later come from the test.
    void SetUp() override {
        game.load(scene::kEnding.index);
        game.frames(1);
        eng::Log::clear();
    }
    // Makes a controller with none of its panels or labels set. It publishes itself as it is
    // added, before a frame has run.
    LoadManager* bare() {
        eng::GameObject* o = game.world.create("menu");
        return o->AddComponent<LoadManager>();
    }
};

TEST_F(LoadManagerTest, PublishesItselfAndLetsGoWhenDestroyed) {
    LoadManager* m = bare();
    EXPECT_EQ(LoadManager::instance, m);
    game.world.Destroy(m->gameObject());
    game.frames(1);
    EXPECT_EQ(LoadManager::instance, nullptr);
}

TEST_F(LoadManagerTest, AnOlderControllerGoingAwayKeepsTheNewerOnePublished) {
    LoadManager* first = bare();
    LoadManager* second = bare();
    ASSERT_EQ(LoadManager::instance, second);
    // A controller may clear the published pointer only while it is its own; otherwise the older
    // one going would unpublish the newer.
    game.world.Destroy(first->gameObject());
    game.frames(1);
    EXPECT_EQ(LoadManager::instance, second);
}

TEST_F(LoadManagerTest, AMenuWithoutItsPanelsReportsThemAndStillLoads) {
    game.world.prefs().setInt(pref::kSave, 1);
    LoadManager* m = bare();
    // A null at index 0 is what the report calls "customButton 0".
    m->customButton.push_back(nullptr);
    game.frames(1);
    EXPECT_TRUE(eng::Log::contains("txt_lvl"));
    EXPECT_TRUE(eng::Log::contains("customButton 0"));
    m->resumeGame();
    EXPECT_TRUE(eng::Log::contains("gzaeta"));
    EXPECT_TRUE(eng::Log::contains("gmenu"));
    // The load does not come at once after resumeGame; 6.1 seconds take in both the report on the
    // loading panel and the change to the first night.
    game.seconds(6.1);
    EXPECT_TRUE(eng::Log::contains("loading is missing"));
    EXPECT_EQ(game.world.activeSceneIndex(), scene::kFirstNight.index);
}

TEST_F(LoadManagerTest, ReadsTheSavedNightWhenTheSceneStartsNotLater) {
    game.world.prefs().setInt(pref::kSave, 2);
    LoadManager* m = bare();
    auto* label = game.world.create("txt_lvl")->AddComponent<eng::Text>();
    // Set before the first frame, in which the controller reads the saved night and fills the
    // label.
    m->txt_lvl = label;
    game.frames(1);
    EXPECT_EQ(m->currentLvl, 2);
    // Changed after that reading, so both the number and the label must keep showing 2.
    game.world.prefs().setInt(pref::kSave, 5);
    game.frames(3);
    EXPECT_EQ(m->currentLvl, 2);
    EXPECT_EQ(label->text, "2");
}

} // namespace
