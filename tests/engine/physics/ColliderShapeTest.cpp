/*
 * Checks by raycast where a collider's surface lies once its own size, its centre and the object's
 * scale are combined. A case builds one object at the origin, shoots at it from ten metres away
 * and compares the distance of the hit with a figure worked out by hand. Two further tests look in
 * the log for the lines written about an unknown capsule direction and a body without a collider.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestKit.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "tests/support/CaseName.h"

using namespace eng;
using namespace phys_test;

namespace {

using testing_support::PrintTo;

struct ShapeCase {
    const char* name;
    std::function<void(GameObject*)> make;
    Vec3 scale;
    Vec3 rayFrom;  // shot towards the object's origin
    float expected;
};

class ColliderShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ColliderShapeTest, SurfaceIsWhereTheShapeAndScaleSay) {
    const ShapeCase& c = GetParam();
    World w;
    GameObject* o = w.create("shape");
    o->transform.localScale = c.scale;
    c.make(o);
    RaycastHit hit;
    // The direction is 10 long here, yet hit.distance is expected in metres and not as a fraction
    // of that length.
    ASSERT_TRUE(Physics::Raycast({c.rayFrom, -c.rayFrom}, hit));
    EXPECT_NEAR(hit.distance, c.expected, 2e-3f);
    EXPECT_EQ(hit.gameObject, o);
}

void capsuleAlong(GameObject* o, int axis) {
    auto* cap = o->AddComponent<CapsuleCollider>();
    cap->radius = 0.5f;
    cap->height = 3.0f;
    cap->direction = axis;
}

// Expected is 10 minus the shape's reach along the ray. For boxScaled that is 10 - 0.5 * 3 = 8.5;
// the sphere uses the y scale of 2 even along x, so 10 - 1 * 2 = 8.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderShapeTest,
    ::testing::Values(
        ShapeCase{"boxScaled", [](GameObject* o) { o->AddComponent<BoxCollider>()->size = {1, 2, 1}; }, {3, 1, 1},
                  {10, 0, 0}, 8.5f},
        ShapeCase{"boxOffsetCentre",
                  [](GameObject* o) {
                      auto* b = o->AddComponent<BoxCollider>();
                      b->center = {0, 0, 1};
                  },
                  {1, 1, 1}, {0, 0, 10}, 8.5f},
        ShapeCase{"sphereTakesTheLargestScale", [](GameObject* o) { o->AddComponent<SphereCollider>()->radius = 1; },
                  {1, 2, 1}, {10, 0, 0}, 8.0f},
        ShapeCase{"capsuleUpright", [](GameObject* o) { capsuleAlong(o, 1); }, {1, 1, 1}, {0, 10, 0}, 8.5f},
        ShapeCase{"capsuleAlongX", [](GameObject* o) { capsuleAlong(o, 0); }, {1, 1, 1}, {10, 0, 0}, 8.5f},
        ShapeCase{"capsuleAlongZSide", [](GameObject* o) { capsuleAlong(o, 2); }, {1, 1, 1}, {10, 0, 0}, 9.5f}),
    testing_support::ByName{});

TEST(CapsuleColliderTest, UnknownDirectionStandsUprightWithOneLine) {
    Log::clear();
    World w;
    GameObject* o = w.create("odd");
    // 7 names no axis. Seen from above, an upright capsule is hit at 10 - 1.5 = 8.5, while one
    // lying down would give 9.5.
    capsuleAlong(o, 7);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 10, 0}, {0, -1, 0}}, hit));
    EXPECT_NEAR(hit.distance, 8.5f, 2e-3f);
    EXPECT_TRUE(Log::contains("is not 0, 1 or 2"));
}

TEST(RigidbodyWithoutColliderTest, SaysItWillNotMove) {
    Log::clear();
    World w;
    w.create("lonely")->AddComponent<Rigidbody>();
    w.step(PhysicsWorld::kStep);
    EXPECT_TRUE(Log::contains("has no collider"));
}

} // namespace
