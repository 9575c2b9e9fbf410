// Managers: T::instance is published when the component wakes and withdrawn when it is
// destroyed, unless another has taken its place; templates and hidden ones wait to wake.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Manager.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

struct Desk : Manager<Desk> {
    int night = 1;
    // What instance said while its own hooks ran.
    Desk* seenInAwake = nullptr;
    static inline bool publishedInOnDestroy = false;  // the component is gone when it is read
    void Awake() override { seenInAwake = instance; }
    void OnDestroy() override { publishedInOnDestroy = instance == this; }
};

// A second manager type keeps its own slot.
struct Clock : Manager<Clock> {};

class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Log::setEcho(false); }
    void frame() { world.step(1.0 / 60); }
    World world;
};

TEST_F(ManagerTest, PublishedBeforeItsOwnAwakeAndWithdrawnAfterItsOnDestroy) {
    EXPECT_EQ(Desk::instance, nullptr);
    auto* desk = world.create("desk")->AddComponent<Desk>();
    EXPECT_EQ(Desk::instance, desk);
    EXPECT_EQ(desk->seenInAwake, desk);
    EXPECT_EQ(Clock::instance, nullptr);

    auto* clock = world.create("clock")->AddComponent<Clock>();
    world.Destroy(desk->gameObject());
    EXPECT_EQ(Desk::instance, desk);  // destroys take effect at the end of the frame
    frame();
    EXPECT_TRUE(Desk::publishedInOnDestroy);
    EXPECT_EQ(Desk::instance, nullptr);
    EXPECT_EQ(Clock::instance, clock);
}

TEST_F(ManagerTest, OneStartingHiddenIsPublishedAtItsFirstActivation) {
    GameObject* o = world.create("desk");
    o->SetActive(false);
    auto* desk = o->AddComponent<Desk>();
    frame();
    EXPECT_EQ(Desk::instance, nullptr);
    o->SetActive(true);
    EXPECT_EQ(Desk::instance, desk);
    // Hiding it again does not withdraw it: only destruction does.
    o->SetActive(false);
    EXPECT_EQ(Desk::instance, desk);
}

TEST_F(ManagerTest, AnOlderOneDestroyedLaterLeavesTheNewerPublished) {
    auto* first = world.create("first")->AddComponent<Desk>();
    auto* second = world.create("second")->AddComponent<Desk>();
    EXPECT_EQ(Desk::instance, second);
    world.Destroy(first->gameObject());
    frame();
    EXPECT_EQ(Desk::instance, second);
}

TEST_F(ManagerTest, AHiddenTemplateIsNeverPublishedAndEachCopyIsWhenItWakes) {
    GameObject* tmpl = world.create("deskTemplate");
    tmpl->SetActive(false);
    auto* original = tmpl->AddComponent<Desk>();
    original->night = 4;
    frame();
    EXPECT_EQ(Desk::instance, nullptr);

    GameObject* copy = world.Instantiate(tmpl, {}, Quat::identity());
    auto* live = copy->GetComponent<Desk>();
    ASSERT_NE(live, original);
    EXPECT_EQ(Desk::instance, live);
    EXPECT_EQ(live->night, 4);

    // Destroying the template, which never woke, leaves the copy published.
    world.Destroy(tmpl);
    frame();
    EXPECT_EQ(Desk::instance, live);
    world.Destroy(copy);
    frame();
    EXPECT_EQ(Desk::instance, nullptr);
}

TEST_F(ManagerTest, ASceneLoadWithdrawsTheOldOneAndPublishesTheNew) {
    world.scenes().add(0, "Menu", [](World& w) { w.create("menuDesk")->AddComponent<Desk>(); });
    world.scenes().add(1, "Office", [](World& w) { w.create("officeDesk")->AddComponent<Desk>(); });
    world.loadSceneNow(0);
    Desk* menuDesk = Desk::instance;
    ASSERT_NE(menuDesk, nullptr);
    EXPECT_EQ(menuDesk->gameObject()->name, "menuDesk");
    world.loadScene(1);
    frame();
    ASSERT_NE(Desk::instance, nullptr);
    EXPECT_EQ(Desk::instance->gameObject()->name, "officeDesk");
}

TEST(ManagerWorld, AWorldGoingAwayWithdrawsItsManagers) {
    Log::setEcho(false);
    {
        World world;
        world.create("desk")->AddComponent<Desk>();
        ASSERT_NE(Desk::instance, nullptr);
    }
    EXPECT_EQ(Desk::instance, nullptr);
}

} // namespace
