/*
 * Tests sphere overlaps and raycasts against one small scene with a solid ground, a trigger zone
 * and a solid crate. No step is run in these tests: a query has to see colliders as they stand at
 * the moment of the call. Layer masks and the trigger option decide what may be found.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestKit.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "tests/support/CaseName.h"

using namespace eng;
using namespace phys_test;

namespace {

using testing_support::PrintTo;

// The ground's top is at y = 0. The zone spans x from -2 to 2 and the crate from 2.5 to 3.5, both
// from y = 0 to 1, so a ray along y = 0.5 crosses the zone before it meets the crate. The zone
// keeps the default layer.
struct QueryScene {
    World w;
    GameObject* ground;
    GameObject* zone;
    GameObject* crate;
    QueryScene() {
        ground = box(w, "ground", {0, -0.5f, 0}, {10, 1, 10});
        ground->layer = 3;
        zone = box(w, "zone", {0, 0.5f, 0}, {4, 1, 4}, true);
        crate = box(w, "crate", {3, 0.5f, 0}, {1, 1, 1});
        crate->layer = 5;
    }
};

bool has(const std::vector<Collider*>& v, GameObject* o) {
    return std::any_of(v.begin(), v.end(), [&](Collider* c) { return c->gameObject() == o; });
}

struct SphereCase {
    const char* name;
    Vec3 center;
    float radius;
    LayerMask mask;
    bool ground, crate;
};

class OverlapSphereTest : public ::testing::TestWithParam<SphereCase> {};

TEST_P(OverlapSphereTest, FindsSolidCollidersOnTheMaskedLayers) {
    const SphereCase& c = GetParam();
    QueryScene s;
    auto found = Physics::OverlapSphere(c.center, c.radius, c.mask);
    EXPECT_EQ(has(found, s.ground), c.ground);
    EXPECT_EQ(has(found, s.crate), c.crate);
    EXPECT_FALSE(has(found, s.zone));  // triggers are never ground
    // CheckSphere must agree with the list: true exactly when a solid collider on the mask is
    // touched, and the zone alone does not count.
    EXPECT_EQ(Physics::CheckSphere(c.center, c.radius, c.mask), c.ground || c.crate);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapSphereTest,
    ::testing::Values(SphereCase{"insideTriggerAboveGround", {0, 0.7f, 0}, 0.5f, kAllLayers, false, false},
                      SphereCase{"touchingGround", {0, 0.3f, 0}, 0.5f, kAllLayers, true, false},
                      SphereCase{"groundMaskedOut", {0, 0.3f, 0}, 0.5f, layerBit(5), false, false},
                      SphereCase{"bothAllLayers", {2.5f, 0.3f, 0}, 0.5f, kAllLayers, true, true},
                      SphereCase{"onlyCrateLayer", {2.5f, 0.3f, 0}, 0.5f, layerBit(5), false, true},
                      SphereCase{"nothingNear", {0, 5, 0}, 0.5f, kAllLayers, false, false}),
    testing_support::ByName{});

TEST(OverlapSphereQueryTest, SeesTriggersOnlyWhenAsked) {
    QueryScene s;
    auto found = Physics::OverlapSphere({0, 0.7f, 0}, 0.2f, kAllLayers, QueryTriggers::Collide);
    EXPECT_TRUE(has(found, s.zone));
}

TEST(OverlapSphereQueryTest, DisabledAndMovedCollidersAreSeenWhereTheyAreNow) {
    QueryScene s;
    // The mask holds just the crate's layer, so the ground and the zone cannot influence these
    // answers.
    s.crate->GetComponent<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(Physics::CheckSphere({3, 0.5f, 0}, 0.2f, layerBit(5)));
    s.crate->GetComponent<BoxCollider>()->setEnabled(true);
    s.crate->transform.setPosition({-3, 0.5f, 0});
    EXPECT_FALSE(Physics::CheckSphere({3, 0.5f, 0}, 0.2f, layerBit(5)));
    EXPECT_TRUE(Physics::CheckSphere({-3, 0.5f, 0}, 0.2f, layerBit(5)));
}

TEST(OverlapSphereQueryTest, NegativeRadiusFindsNothingAndSaysSo) {
    Log::clear();
    QueryScene s;
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1.0f).empty());
    EXPECT_TRUE(Log::contains("OverlapSphere"));
}

TEST(RaycastTest, HitsTheNearestSolidColliderPastTriggers) {
    QueryScene s;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.gameObject, s.ground);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // Passes through the zone and stops at the crate's face at x = 2.5, which is 7.5 m away.
    ASSERT_TRUE(Physics::Raycast({{-5, 0.5f, 0}, {1, 0, 0}}, hit));
    EXPECT_EQ(hit.gameObject, s.crate);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    // With a limit of 5 m the same ray ends at x = 0, inside the zone and short of the crate; with
    // layer 7 alone in the mask there is nothing to hit.
    EXPECT_FALSE(Physics::Raycast({{-5, 0.5f, 0}, {1, 0, 0}}, hit, 5.0f));
    EXPECT_FALSE(Physics::Raycast({{-5, 0.5f, 0}, {1, 0, 0}}, hit, 100.0f, layerBit(7)));
}

} // namespace
