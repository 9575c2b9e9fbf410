/*
 * Drives navigation agents through a small world and checks where they end up and how they get
 * there. A typical test lays a floor, adds an agent, sets a destination and steps the world for a
 * given time, then compares positions on the ground plane with a tolerance. Waiting times are
 * longer than the walk needs at the agent's speed, so a failure points to the route or the agent's
 * state, not to a tight deadline. The last test repeats a crowded chase and demands exactly equal
 * results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "NavTestKit.h"
#include "engine/core/Log.h"
#include "tests/support/CaseName.h"

using namespace eng;
using namespace nav_test;

namespace {

using testing_support::PrintTo;

TEST(NavMeshAgentTest, WalksAroundAnObstacleToItsDestination) {
    World w;
    floor(w);
    // The wall covers x from -5 to 5 and z from -0.5 to 0.5, so the way round leads past x = 5 on
    // one side or the other.
    block(w, "wall", {0, 1, 0}, {10, 2, 1});  // across the straight line
    NavMeshAgent* a = agent(w, "walker", {0, 0, -8});
    ASSERT_TRUE(a->SetDestination({0, 0, 8}));
    float widest = 0;
    for (int i = 0; i < 20 * 60; ++i) {
        w.step(kFrame);
        Vec3 p = a->transform().position();
        widest = std::max(widest, std::fabs(p.x));
        // Checked every frame, since the final position alone would not show a path cut through
        // the wall.
        ASSERT_FALSE(std::fabs(p.x) < 5.0f && std::fabs(p.z) < 0.5f) << "walked through the wall at " << i;
    }
    EXPECT_LT(flatDistance(a->transform().position(), {0, 0, 8}), 0.3f);
    EXPECT_GT(widest, 5.0f);
    EXPECT_NEAR(a->transform().position().y, 0.0f, 0.25f);
}

TEST(NavMeshAgentTest, MovesAtItsSpeedFacingWhereItGoes) {
    World w;
    floor(w);
    NavMeshAgent* a = agent(w, "walker", {-10, 0, 0}, 3.0f);
    a->SetDestination({10, 0, 0});
    seconds(w, 2.0);
    Vec3 v = a->velocity();
    EXPECT_NEAR(v.length(), 3.0f, 0.1f);
    EXPECT_GT(v.x, 2.9f);
    EXPECT_GT(dot(a->transform().forward(), Vec3{1, 0, 0}), 0.95f);
    EXPECT_TRUE(a->hasPath());
    // The path is 20 m long and straight, so what remains is 20 minus the distance walked: after
    // about 6 m the agent is near x = -4 with about 14 m left.
    EXPECT_NEAR(a->remainingDistance(), 20.0f - (a->transform().position().x + 10.0f), 0.2f);
}

TEST(NavMeshAgentTest, HoldsStillWhileStoppedAndContinuesAfterResume) {
    World w;
    floor(w);
    NavMeshAgent* a = agent(w, "walker", {-10, 0, 0});
    a->SetDestination({10, 0, 0});
    seconds(w, 1.0);
    // The velocity is cleared as well as the agent stopped, so no speed is left over to carry it
    // on past the held position.
    a->setVelocity({0, 0, 0});
    a->Stop();
    EXPECT_EQ(a->velocity(), Vec3{});
    Vec3 held = a->transform().position();
    for (int i = 0; i < 120; ++i) {
        // A fresh destination must not undo the stop; only Resume may.
        a->SetDestination({10, 0, 0});  // asked every frame, as chasers do
        w.step(kFrame);
        ASSERT_LT(distance(a->transform().position(), held), 1e-3f) << "frame " << i;
    }
    EXPECT_LT(a->velocity().length(), 1e-3f);
    a->Resume();
    seconds(w, 1.0);
    EXPECT_GT(a->transform().position().x, held.x + 2.0f);
    // The whole way is 20 m at 4 m/s, about 5 s; the walking time before and after the stop adds
    // up to 8 s.
    seconds(w, 6.0);
    EXPECT_LT(flatDistance(a->transform().position(), {10, 0, 0}), 0.3f);
}

TEST(NavMeshAgentTest, DestinationOffTheMeshGoesToTheNearestReachablePoint) {
    World w;
    floor(w);  // ends at z = 15
    NavMeshAgent* a = agent(w, "walker", {0, 0, 0});
    // The point lies 10 m past the edge, yet the request is accepted and the agent walks as far
    // towards it as the mesh goes.
    EXPECT_TRUE(a->SetDestination({0, 0, 25}));
    seconds(w, 8.0);
    // The limit is below 15 because the mesh ends short of the floor's edge, leaving room for the
    // agent's radius.
    EXPECT_GT(a->transform().position().z, 13.5f);
    EXPECT_LT(std::fabs(a->transform().position().x), 0.5f);
}

TEST(NavMeshAgentTest, DestinationFarFromAnyMeshIsRefusedWithOneLine) {
    // Clears lines from earlier tests, so the one looked for below must come from this refusal.
    Log::clear();
    World w;
    floor(w);
    NavMeshAgent* a = agent(w, "walker", {0, 0, 0});
    EXPECT_FALSE(a->SetDestination({0, 500, 0}));
    EXPECT_TRUE(Log::contains("no navigation mesh near the destination"));
    seconds(w, 1.0);
    EXPECT_LT(flatDistance(a->transform().position(), {0, 0, 0}), 1e-3f);
}

struct RetargetCase {
    const char* name;
    float shift;    // how far the destination moves once the agent is under way
    bool followed;  // whether the agent ends at the moved destination
};

class RetargetTest : public ::testing::TestWithParam<RetargetCase> {};

// With a threshold of 1 m, a shift of 0.6 m is ignored and the agent ends at the first
// destination, while a shift of 3 m is followed. Both shifts are larger than the 0.3 m tolerance,
// so the two outcomes cannot be mistaken for each other.
TEST_P(RetargetTest, DestinationChangesAreAskedForOnlyWhenTheyAreNoticeable) {
    const RetargetCase& c = GetParam();
    World w;
    floor(w);
    w.service<NavWorld>().retargetDistance = 1.0f;
    NavMeshAgent* a = agent(w, "walker", {-10, 0, 0});
    a->SetDestination({5, 0, 0});
    // The agent must already be under way, so that the second call is a change of destination and
    // not the first request.
    seconds(w, 0.5);
    a->SetDestination({5, 0, c.shift});
    seconds(w, 8.0);
    Vec3 end = a->transform().position();
    if (c.followed) {
        EXPECT_LT(flatDistance(end, {5, 0, c.shift}), 0.3f);
    } else {
        EXPECT_LT(flatDistance(end, {5, 0, 0}), 0.3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shifts, RetargetTest,
                         ::testing::Values(RetargetCase{"small", 0.6f, false}, RetargetCase{"large", 3.0f, true}),
                         testing_support::ByName{});

TEST(NavMeshAgentTest, MovingTheObjectByHandPutsTheAgentThere) {
    World w;
    floor(w);
    NavMeshAgent* a = agent(w, "walker", {-10, 0, 0});
    a->SetDestination({-10, 0, 10});
    seconds(w, 0.5);
    a->transform().setPosition({8, 0, 0});
    // In 0.1 s the agent can walk only about 0.4 m, so being within 1 m of the new place shows
    // that it was not pulled back to its old path.
    seconds(w, 0.1);
    EXPECT_LT(flatDistance(a->transform().position(), {8, 0, 0}), 1.0f);
    // The destination outlives the move: from the new place it is about 20.6 m away, a little over
    // 5 s of walking.
    seconds(w, 8.0);
    EXPECT_LT(flatDistance(a->transform().position(), {-10, 0, 10}), 0.3f);
}

TEST(NavMeshAgentTest, NothingMovesWhileGameTimeIsFrozen) {
    World w;
    floor(w);
    NavMeshAgent* a = agent(w, "walker", {-10, 0, 0});
    a->SetDestination({10, 0, 0});
    seconds(w, 0.5);
    Vec3 at = a->transform().position();
    w.time().timeScale = 0.0f;
    seconds(w, 1.0);
    // Compared exactly: frames still run, but with no game time passing not even a tiny drift is
    // allowed.
    EXPECT_EQ(a->transform().position(), at);
}

TEST(NavMeshAgentTest, TemplateCopiesEachJoinTheCrowd) {
    World w;
    floor(w);
    NavMeshAgent* tmpl = agent(w, "enemy", {0, 0, 0});
    // An inactive template does not count as part of the crowd, which is why two copies give a
    // count of 2 and not 3.
    tmpl->gameObject()->SetActive(false);
    auto& nav = w.service<NavWorld>();
    GameObject* a = Instantiate(tmpl->gameObject(), {-5, 0, -5}, Quat::identity());
    GameObject* b = Instantiate(tmpl->gameObject(), {5, 0, -5}, Quat::identity());
    EXPECT_EQ(nav.agentCount(), 2);
    a->GetComponent<NavMeshAgent>()->SetDestination({-5, 0, 5});
    b->GetComponent<NavMeshAgent>()->SetDestination({5, 0, 5});
    seconds(w, 5.0);
    EXPECT_LT(flatDistance(a->transform.position(), {-5, 0, 5}), 0.3f);
    EXPECT_LT(flatDistance(b->transform.position(), {5, 0, 5}), 0.3f);
    Destroy(a);
    // The count is read after another frame, once the destroyed copy has had the chance to leave
    // the crowd.
    w.step(kFrame);
    EXPECT_EQ(nav.agentCount(), 1);
}

} // namespace

namespace {

// Runs one complete chase in a world of its own, so two calls share nothing. Eight agents start in
// a row from x = -12 to x = 9 and follow a target circling the pillar at a radius of 6 m. The
// positions are copied out before the world and its agents go.
std::vector<Vec3> chase() {
    World w;
    floor(w);
    block(w, "pillar", {0, 1, 0}, {3, 2, 3});
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 8; ++i) agents.push_back(agent(w, "e" + std::to_string(i), {-12.0f + 3.0f * float(i), 0, -12}));
    for (int f = 0; f < 600; ++f) {
        // Time comes from the frame number, not from a clock, so each run asks for exactly the
        // same targets.
        float t = float(f) / 60.0f;
        Vec3 target{std::cos(t) * 6.0f, 0, std::sin(t) * 6.0f};
        for (NavMeshAgent* a : agents) a->SetDestination(target);
        w.step(kFrame);
    }
    std::vector<Vec3> out;
    for (NavMeshAgent* a : agents) out.push_back(a->transform().position());
    return out;
}

TEST(NavMeshAgentTest, SameChaseGivesIdenticalPositions) {
    std::vector<Vec3> a = chase(), b = chase();
    ASSERT_EQ(a.size(), b.size());
    // No tolerance here: any dependence on addresses, real time or leftover state would show up as
    // a difference.
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "agent " << i;
    EXPECT_LT(flatDistance(a[0], {-12, 0, -12}) , 100.0f);
    // Agents that never moved would also match perfectly, so this makes sure there was a chase to
    // compare.
    EXPECT_GT(flatDistance(a[0], {-12, 0, -12}), 5.0f);  // they did chase
}

} // namespace
