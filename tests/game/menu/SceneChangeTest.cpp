// The small scene changers: StartGame, loadScene and LoadLevelTrig.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/menu/LoadLevelTrig.h"
#include "game/menu/StartGame.h"
#include "game/menu/loadScene.h"
#include "tests/support/GameWorld.h"

namespace {

// Each test puts one changer on the bare holder object, calls it, lets frames pass and compares
// the active scene's index. Starting from the ending scene makes a change visible, since no
// changer here is asked to load that scene.
class SceneChangeTest : public ::testing::Test {
protected:
    testing_support::GameWorld game;
    eng::GameObject* holder = nullptr;

    void SetUp() override {
        game.load(scene::kEnding.index);  // any scene: the changers work wherever they sit
        holder = game.world.create("changer");
        game.frames(1);
    }
    // The name does not hide the namespace scene: before a :: only namespaces and types are looked
    // up, so scene::kMenu still works inside the fixture.
    int scene() const { return game.world.activeSceneIndex(); }
};

TEST_F(SceneChangeTest, StartGameOpensTheFirstStorySceneWithoutResettingProgress) {
    eng::PrefStore& prefs = game.world.prefs();
    // Both values differ from what a new game would plausibly store, so a reset would show in the
    // checks below.
    prefs.setInt(pref::kSave, 4);
    prefs.setInt(pref::kDeathCount, 3);
    holder->AddComponent<StartGame>()->newGame();
    EXPECT_EQ(scene(), scene::kEnding.index) << "a load waits for the end of the frame";
    game.frames(1);
    EXPECT_EQ(scene(), scene::kFirstNight.index);
    EXPECT_EQ(prefs.getInt(pref::kSave, -1), 4);
    EXPECT_EQ(prefs.getInt(pref::kDeathCount, -1), 3);
    EXPECT_FALSE(prefs.hasKey(pref::kCustom));
}

TEST_F(SceneChangeTest, StartGameOnAFreshStoreWritesNothing) {
    holder->AddComponent<StartGame>()->newGame();
    game.frames(1);
    EXPECT_EQ(scene(), scene::kFirstNight.index);
    // hasKey is asked instead of getInt, because a getter's default could not be told from a
    // written value.
    EXPECT_FALSE(game.world.prefs().hasKey(pref::kSave));
    EXPECT_FALSE(game.world.prefs().hasKey(pref::kDeathCount));
}

TEST_F(SceneChangeTest, LoadscGoesToTheMenu) {
    holder->AddComponent<loadScene>()->loadsc();
    game.frames(1);
    EXPECT_EQ(scene(), scene::kMenu.index);
}

// SceneChangeTest already derives from Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class LoadLevelTrigLoads : public SceneChangeTest, public ::testing::WithParamInterface<int> {};

TEST_P(LoadLevelTrigLoads, TheSceneItNames) {
    auto* trig = holder->AddComponent<LoadLevelTrig>();
    trig->sceneIndex = GetParam();
    trig->loadScene();
    game.frames(1);
    EXPECT_EQ(scene(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scenes, LoadLevelTrigLoads, ::testing::Values(scene::kMenu.index, scene::kFirstNight.index, scene::kOffice.index, scene::kCustomNight.index));

TEST_F(SceneChangeTest, LoadLevelTrigWithASceneOutsideTheBuildSaysSoAndStays) {
    eng::Log::clear();
    auto* trig = holder->AddComponent<LoadLevelTrig>();
    // No scene of the build has this index. The two frames below give a load that was wrongly
    // requested time to happen, and the log has to name the number.
    trig->sceneIndex = 57;
    trig->loadScene();
    game.frames(2);
    EXPECT_EQ(scene(), scene::kEnding.index);
    EXPECT_TRUE(eng::Log::contains("57"));
}

// The tag has to match as a whole and in its case: a longer tag with the same beginning and a
// lower-case one both fail, and a null object is simply not the player.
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
    trig->sceneIndex = scene::kMenu.index;
    trig->OnTriggerEnter(nullptr);
    game.frames(1);
    EXPECT_EQ(scene(), scene::kEnding.index);
}

// A body gliding through a trigger zone that leads to the menu.
struct WalkIn {
    const char* tag;
    bool loads;
};

class LoadLevelTrigZone : public SceneChangeTest, public ::testing::WithParamInterface<WalkIn> {};

// The zone spans x from -1 to 1. The body starts at -3 with a speed of 5 and a radius of 0.25, so
// it touches the zone at x = -1.25, after about 0.35 seconds. At 0.2 seconds it is near -2, still
// outside, and at 1.2 seconds it is near 3, already through.
TEST_P(LoadLevelTrigZone, LoadsOnlyForThePlayersBody) {
    // Without gravity the body keeps to a straight line through the middle of the zone.
    game.world.service<eng::PhysicsWorld>().setGravity({0, 0, 0});
    holder->transform.localPosition = {0, 0, 0};
    auto* zone = holder->AddComponent<eng::BoxCollider>();
    zone->size = {2, 2, 2};
    // As a trigger the box reports the body entering and lets it pass, where a solid box would
    // stop it.
    zone->isTrigger = true;
    holder->AddComponent<LoadLevelTrig>()->sceneIndex = scene::kMenu.index;

    eng::GameObject* body = game.world.create("body");
    body->tag = GetParam().tag;
    body->transform.localPosition = {-3, 0, 0};
    body->AddComponent<eng::SphereCollider>()->radius = 0.25f;
    body->AddComponent<eng::Rigidbody>()->setVelocity({5, 0, 0});

    game.seconds(0.2);
    EXPECT_EQ(scene(), scene::kEnding.index) << "still on its way";
    game.seconds(1.0);
    EXPECT_EQ(scene(), GetParam().loads ? scene::kMenu.index : scene::kEnding.index);
}

// The tags serve as test names, so they have to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Tags, LoadLevelTrigZone,
                         ::testing::Values(WalkIn{"Player", true}, WalkIn{"Player1", false}, WalkIn{"Untagged", false}),
                         [](const ::testing::TestParamInfo<WalkIn>& info) { return std::string(info.param.tag); });

} // namespace
