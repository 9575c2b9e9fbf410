// The small scene changers: StartGame, loadScene and LoadLevelTrig.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "game/menu/LoadLevelTrig.h"
#include "game/menu/StartGame.h"
#include "game/menu/loadScene.h"
#include "tests/support/GameWorld.h"

namespace {

class SceneChangeTest : public ::testing::Test {
protected:
    testing_support::GameWorld game;
    eng::GameObject* holder = nullptr;

    void SetUp() override {
        game.load(4);  // any scene: the changers work wherever they sit
        holder = game.world.create("changer");
        game.frames(1);
    }
    int scene() const { return game.world.activeSceneIndex(); }
};

TEST_F(SceneChangeTest, StartGameOpensTheFirstStorySceneWithoutResettingProgress) {
    eng::PrefStore& prefs = game.world.prefs();
    prefs.setInt("save", 4);
    prefs.setInt("deathCount", 3);
    holder->AddComponent<StartGame>()->newGame();
    EXPECT_EQ(scene(), 4) << "a load waits for the end of the frame";
    game.frames(1);
    EXPECT_EQ(scene(), 1);
    EXPECT_EQ(prefs.getInt("save", -1), 4);
    EXPECT_EQ(prefs.getInt("deathCount", -1), 3);
    EXPECT_FALSE(prefs.hasKey("custom"));
}

TEST_F(SceneChangeTest, StartGameOnAFreshStoreWritesNothing) {
    holder->AddComponent<StartGame>()->newGame();
    game.frames(1);
    EXPECT_EQ(scene(), 1);
    EXPECT_FALSE(game.world.prefs().hasKey("save"));
    EXPECT_FALSE(game.world.prefs().hasKey("deathCount"));
}

TEST_F(SceneChangeTest, LoadscGoesToTheMenu) {
    holder->AddComponent<loadScene>()->loadsc();
    game.frames(1);
    EXPECT_EQ(scene(), 0);
}

class LoadLevelTrigLoads : public SceneChangeTest, public ::testing::WithParamInterface<int> {};

TEST_P(LoadLevelTrigLoads, TheSceneItNames) {
    auto* trig = holder->AddComponent<LoadLevelTrig>();
    trig->sceneIndex = GetParam();
    trig->loadScene();
    game.frames(1);
    EXPECT_EQ(scene(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scenes, LoadLevelTrigLoads, ::testing::Values(0, 1, 2, 3));

TEST_F(SceneChangeTest, LoadLevelTrigWithASceneOutsideTheBuildSaysSoAndStays) {
    eng::Log::clear();
    auto* trig = holder->AddComponent<LoadLevelTrig>();
    trig->sceneIndex = 57;
    trig->loadScene();
    game.frames(2);
    EXPECT_EQ(scene(), 4);
    EXPECT_TRUE(eng::Log::contains("57"));
}

TEST(LoadLevelTrigTag, OnlyThePlayersBodyCounts) {
    testing_support::GameWorld game;
    eng::GameObject* o = game.world.create("body");
    const struct {
        const char* tag;
        bool player;
    } cases[] = {{"Player", true}, {"Player1", false}, {"player", false}, {"Untagged", false}, {"Bullet", false}};
    for (const auto& c : cases) {
        o->tag = c.tag;
        EXPECT_EQ(LoadLevelTrig::isPlayer(o), c.player) << c.tag;
    }
    EXPECT_FALSE(LoadLevelTrig::isPlayer(nullptr));
}

TEST_F(SceneChangeTest, ANullColliderEnteringIsIgnored) {
    auto* trig = holder->AddComponent<LoadLevelTrig>();
    trig->sceneIndex = 0;
    trig->OnTriggerEnter(nullptr);
    game.frames(1);
    EXPECT_EQ(scene(), 4);
}

} // namespace
