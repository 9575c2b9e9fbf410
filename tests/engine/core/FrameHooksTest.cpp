// The frame calls only the hooks a class overrides, so which hooks a class has must be read
// right: through a base that overrides them, and for classes below a Behaviour too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

std::vector<std::string> g_calls;

struct Ticking : Behaviour<Ticking> {
    std::string name = "ticking";
    void Update() override { g_calls.push_back(name + ".Update"); }
};
// Overrides nothing itself; its base's Update must still run.
struct QuietTicking : Behaviour<QuietTicking, Ticking> {};
// Not a Behaviour of its own: the frame cannot know its hooks, so it gets them all.
struct Below : Ticking {
    void LateUpdate() override { g_calls.push_back(name + ".LateUpdate"); }
};
struct StartsOnly : Behaviour<StartsOnly> {
    void Start() override { g_calls.push_back("starts.Start"); }
};
struct Fixed : Behaviour<Fixed> {
    void FixedUpdate() override { g_calls.push_back("fixed.FixedUpdate"); }
};
struct Still : Behaviour<Still> {};

TEST(FrameHooks, EveryOverriddenHookRunsInCreationOrder) {
    Log::setEcho(false);
    g_calls.clear();
    World world;
    world.create("a")->AddComponent<Ticking>()->name = "a";
    world.create("still")->AddComponent<Still>();
    world.create("b")->AddComponent<QuietTicking>()->name = "b";
    world.create("starts")->AddComponent<StartsOnly>();
    world.create("c")->AddComponent<Below>()->name = "c";
    world.create("fixed")->AddComponent<Fixed>();
    world.step(0.02);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"starts.Start", "a.Update", "b.Update", "c.Update",
                                                 "c.LateUpdate"}));
    g_calls.clear();
    world.step(0.02);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"fixed.FixedUpdate", "a.Update", "b.Update", "c.Update",
                                                 "c.LateUpdate"}));
    // Hidden and shown again: still updated, never started twice.
    world.find("a")->SetActive(false);
    world.find("starts")->SetActive(false);
    g_calls.clear();
    world.step(0.02);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"fixed.FixedUpdate", "b.Update", "c.Update", "c.LateUpdate"}));
    world.find("a")->SetActive(true);
    world.find("starts")->SetActive(true);
    g_calls.clear();
    world.step(0.02);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"fixed.FixedUpdate", "a.Update", "b.Update", "c.Update",
                                                 "c.LateUpdate"}));
}

} // namespace
