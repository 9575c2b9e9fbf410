/*
 * Checks which geometry ends up in the navigation mesh and when the mesh is built or replaced.
 * Some tests load registered scenes and rely on the load to build the mesh; others call the build
 * directly on a hand-made world or on raw triangles. The result is mostly judged through
 * nearestPoint, whose search box decides what a hit proves: a small box asks whether the spot
 * itself is walkable, a large one where the nearest walkable ground is.
 */
#include <gtest/gtest.h>

#include "NavTestKit.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/CaseName.h"

using namespace eng;
using namespace nav_test;

namespace {

using testing_support::PrintTo;

TEST(NavMeshBuildTest, SceneLoadBuildsTheMeshFromStaticSolidColliders) {
    World w;
    w.scenes().add(7, "yard", [](World& world) {
        floor(world);
        block(world, "pillar", {0, 1, 0}, {4, 2, 4});
        agent(world, "walker", {-10, 0, 0});
    });
    w.loadSceneNow(7);
    // findService does not create anything, so a result here proves that loading the scene brought
    // the navigation service into being.
    auto* nav = w.findService<NavWorld>();
    ASSERT_NE(nav, nullptr);
    ASSERT_TRUE(nav->hasMesh());
    EXPECT_GT(nav->polygonCount(), 0);
    Vec3 p;
    EXPECT_TRUE(nav->nearestPoint({10, 0, 10}, {0.5f, 1, 0.5f}, p));
    EXPECT_NEAR(p.y, 0.0f, 0.25f);
    // The pillar and the ring the agent's radius keeps around it are not walkable.
    ASSERT_TRUE(nav->nearestPoint({0, 0, 0}, {3, 1, 3}, p));
    // The pillar reaches 2 m from its centre, and the extra 0.3 m can only come from the margin
    // kept for the agent's radius.
    EXPECT_GT(flatDistance(p, {0, 0, 0}), 2.3f);
    EXPECT_TRUE(w.find("walker")->GetComponent<NavMeshAgent>()->isOnNavMesh());
}

TEST(NavMeshBuildTest, LoadingAnotherSceneReplacesTheMesh) {
    World w;
    w.scenes().add(1, "wide", [](World& world) {
        floor(world);
        agent(world, "walker", {0, 0, 0});
    });
    w.scenes().add(2, "narrow", [](World& world) {
        // The strip covers z from 30 to 50, far from the origin, so ground found at the origin
        // could only be left over from the first scene.
        block(world, "strip", {0, -0.5f, 40}, {3, 1, 20});
        agent(world, "walker", {0, 0, 40});
    });
    w.loadSceneNow(1);
    w.loadSceneNow(2);
    auto* nav = w.findService<NavWorld>();
    Vec3 p;
    EXPECT_FALSE(nav->nearestPoint({0, 0, 0}, {1, 1, 1}, p));
    EXPECT_TRUE(nav->nearestPoint({0, 0, 40}, {1, 1, 1}, p));
    // The first scene's walker must have left the crowd along with its scene.
    EXPECT_EQ(nav->agentCount(), 1);
    EXPECT_TRUE(w.find("walker")->GetComponent<NavMeshAgent>()->isOnNavMesh());
}

struct LeftOutCase {
    const char* name;
    void (*mark)(GameObject*);
};

class LeftOutTest : public ::testing::TestWithParam<LeftOutCase> {};

// The crate stands on the floor where the query is made. The search box reaches only 0.3 m
// sideways while the crate reaches 2 m, so a point is found only if the mesh runs on beneath it.
TEST_P(LeftOutTest, ColliderThatIsNotStaticGeometryLeavesNoHole) {
    World w;
    floor(w);
    GameObject* crate = block(w, "crate", {0, 1, 0}, {4, 2, 4});
    // The mark has to come before the build, which reads the colliders as they are at that moment.
    GetParam().mark(crate);
    auto& nav = w.service<NavWorld>();
    ASSERT_TRUE(nav.build(w));
    Vec3 p;
    EXPECT_TRUE(nav.nearestPoint({0, 0, 0}, {0.3f, 0.5f, 0.3f}, p));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LeftOutTest,
    ::testing::Values(LeftOutCase{"notNavigationStatic",
                                  [](GameObject* o) { o->GetComponent<BoxCollider>()->navigationStatic = false; }},
                      LeftOutCase{"trigger", [](GameObject* o) { o->GetComponent<BoxCollider>()->isTrigger = true; }},
                      LeftOutCase{"movingBody", [](GameObject* o) { o->AddComponent<Rigidbody>(); }},
                      LeftOutCase{"disabled", [](GameObject* o) { o->GetComponent<BoxCollider>()->setEnabled(false); }},
                      LeftOutCase{"hidden", [](GameObject* o) { o->SetActive(false); }}),
    testing_support::ByName{});

TEST(NavMeshBuildTest, NoGeometryMeansNoMeshAndAgentsStayPut) {
    World w;
    NavMeshAgent* a = agent(w, "walker", {1, 2, 3});
    EXPECT_FALSE(w.service<NavWorld>().hasMesh());
    EXPECT_FALSE(a->isOnNavMesh());
    // Without a mesh the request is refused, and the agent keeps its exact position, even in
    // mid-air at y = 2.
    EXPECT_FALSE(a->SetDestination({5, 0, 5}));
    seconds(w, 0.5);
    EXPECT_EQ(a->transform().position(), (Vec3{1, 2, 3}));
}

TEST(NavMeshBuildTest, BadTrianglesAreRefusedWithOneLine) {
    World w;
    auto& nav = w.service<NavWorld>();
    // Three vertices allow the indices 0 to 2, so 7 points past the end. The whole build is
    // refused and no partial mesh remains.
    EXPECT_FALSE(nav.buildFromTriangles({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 7}));
    EXPECT_FALSE(nav.hasMesh());
}

} // namespace
