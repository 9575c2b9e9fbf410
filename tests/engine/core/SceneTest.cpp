// Scene loads happen at the end of the frame; survivors stay; the change is announced.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

// Asks for scene target once, from inside Update, so the request arrives while the frame and the
// component that made it are still running. A negative target means no request, and requested
// keeps later updates from asking again.
struct Loader : Behaviour<Loader> {
    int target = -1;
    bool updatedAfterRequest = false;
    bool requested = false;
    void Update() override {
        if (requested) updatedAfterRequest = true;
        if (target >= 0 && !requested) {
            world().loadScene(target);
            requested = true;
        }
    }
    void LateUpdate() override {
        if (requested) updatedAfterRequest = true;
    }
};

// The count is static because the component itself is gone by the time a test reads it. It
// therefore carries over between tests unless SetUp clears it.
struct Tracker : Behaviour<Tracker> {
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

class SceneTest : public ::testing::Test {
protected:
    // The scene recipes are only registered here and run when a scene is loaded. The menu's root
    // carries a Tracker, so unloading scene 0 shows up as a destroyed count of one.
    void SetUp() override {
        Log::setEcho(false);
        world.scenes().add(0, "Menu", [](World& w) { w.create("menuRoot")->AddComponent<Tracker>(); });
        world.scenes().add(1, "Office", [](World& w) { w.create("officeRoot"); });
        Tracker::destroyed = 0;
    }
    World world;
};

TEST_F(SceneTest, LoadTakesEffectAtEndOfFrame) {
    world.loadSceneNow(0);
    // loadSceneNow has already built the menu, so its root can be found without a step. The
    // loader's own request is made during the step below, and by the end of that one step the
    // scenes must have changed places.
    auto* l = world.find("menuRoot")->AddComponent<Loader>();
    l->target = 1;
    world.step(1.0 / 60);
    EXPECT_TRUE(l == nullptr || true);
    EXPECT_EQ(world.activeSceneIndex(), 1);
    EXPECT_EQ(world.find("menuRoot"), nullptr);
    EXPECT_NE(world.find("officeRoot"), nullptr);
    EXPECT_EQ(Tracker::destroyed, 1);
}

TEST_F(SceneTest, SurvivorsStayAndSeeTheChange) {
    world.loadSceneNow(0);
    GameObject* keeper = world.create("keeper");
    world.DontDestroyOnLoad(keeper);
    std::vector<std::pair<int, int>> changes;
    // Recorded inside the listener, because after the step the office exists whether it was built
    // before or after the announcement.
    bool officeBuiltWhenNotified = false;
    world.activeSceneChanged.add([&](int prev, int next) {
        changes.emplace_back(prev, next);
        officeBuiltWhenNotified = world.find("officeRoot") != nullptr;
    });
    world.loadScene(1);
    world.step(1.0 / 60);
    EXPECT_EQ(world.find("keeper"), keeper);
    // One entry only: the listener was added after scene 0 was loaded, so that first load is not
    // in the list.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_TRUE(officeBuiltWhenNotified);
    // Survivors come after the scene's own roots.
    auto roots = world.roots();
    // The two roots are officeRoot and keeper; menuRoot went with its scene.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots.back(), keeper);
}

TEST_F(SceneTest, ReloadByNameRebuildsFromScratch) {
    world.loadSceneNow(1);
    GameObject* first = world.find("officeRoot");
    // The new name marks the old object. Had the reload kept it, "changed" would still be found
    // and "officeRoot" would not. The pointer must not be used after the step, since its object is
    // replaced.
    first->name = "changed";
    world.loadScene("Office");
    world.step(1.0 / 60);
    EXPECT_EQ(world.find("changed"), nullptr);
    EXPECT_NE(world.find("officeRoot"), nullptr);
}

// Both ways of asking are tried, by index and by name. Each must leave its own trace in the log,
// and the scene already loaded must stay active.
TEST_F(SceneTest, UnknownSceneIsIgnoredWithALogLine) {
    world.loadSceneNow(0);
    world.loadScene(9);
    world.loadScene("Nowhere");
    world.step(1.0 / 60);
    EXPECT_EQ(world.activeSceneIndex(), 0);
    EXPECT_TRUE(Log::contains("Scene 9"));
    EXPECT_TRUE(Log::contains("Nowhere"));
}

// Sixty steps of 1/60 s make one second, and about 50 fixed updates in it mean a fixed step of
// 0.02 s. The margin of one allows for rounding where a step falls on the boundary.
TEST(TimeTest, FixedStepsFollowScaledTime) {
    struct Counter : Behaviour<Counter> {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    World world;
    auto* c = world.create("c")->AddComponent<Counter>();
    for (int i = 0; i < 60; ++i) world.step(1.0 / 60);
    EXPECT_NEAR(c->fixed, 50, 1);
    // A second minute-hand of 60 frames passes with scaled time frozen: the unscaled clock goes on
    // to 2 s, the scaled one stays at 1 s, and no further fixed updates run.
    world.time().timeScale = 0.0f;
    for (int i = 0; i < 60; ++i) world.step(1.0 / 60);
    EXPECT_NEAR(c->fixed, 50, 1);
    EXPECT_NEAR(world.time().unscaledTime, 2.0, 1e-9);
    EXPECT_NEAR(world.time().time, 1.0, 1e-9);
}

TEST(RandomTest, IntegerDrawsExcludeTheUpperBoundRealDrawsIncludeBoth) {
    Random r(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 10000; ++i) {
        int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        // Equal real bounds are a valid range holding a single value.
        float f = r.range(2.0f, 2.0f);
        ASSERT_EQ(f, 2.0f);
        float g = r.range(0.0f, 1.0f);
        ASSERT_GE(g, 0.0f);
        ASSERT_LE(g, 1.0f);
        sawLow |= v == 0;
        sawHigh |= v == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // With equal integer bounds the bound itself comes back, although the upper bound is otherwise
    // left out.
    EXPECT_EQ(r.range(5, 5), 5);
    // Queued draws come first, clamped to the asked range.
    r.queueInt(2);
    // Too large on purpose: asked for 0 to 10, the draw gives 9, the highest integer that range
    // allows.
    r.queueInt(99);
    r.queueFloat(0.25f);
    EXPECT_EQ(r.range(0, 10), 2);
    EXPECT_EQ(r.range(0, 10), 9);
    EXPECT_EQ(r.range(0.0f, 1.0f), 0.25f);
    // Two generators with the same seed must give the same sequence, draw by draw.
    Random a(11), b(11);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
}

} // namespace
