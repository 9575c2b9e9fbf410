/*
 * Tests how a Rigidbody moves and what it reports: pushes in the four force modes, flight and
 * impact, sleep, teleporting, kinematic switching and copying from a template. A test usually sets
 * up one ball, runs a known number of fixed steps of 0.02 s and compares position or speed with a
 * value worked out from that. Where an exact value would depend on friction or contact, the limits
 * are loose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsTestKit.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "tests/support/CaseName.h"

using namespace eng;
using namespace phys_test;

namespace {

using testing_support::PrintTo;

struct PushCase {
    const char* name;
    ForceMode mode;
    float force;
    float mass;
    float expectedSpeed;
};

class ForceModeTest : public ::testing::TestWithParam<PushCase> {};

TEST_P(ForceModeTest, OnePushGivesTheExpectedSpeed) {
    const PushCase& c = GetParam();
    World w;
    GameObject* b = ball(w, "b", {0, 10, 0}, 0.1f, c.mass);
    b->GetComponent<Rigidbody>()->useGravity = false;
    // The push is held until the next step, and the speed it gives already counts for that step's
    // movement: six steps at 10 m/s end at 10 * 6 * 0.02 = 1.2 m.
    b->GetComponent<Rigidbody>()->AddForce({0, 0, c.force}, c.mode);
    steps(w, 1);
    EXPECT_NEAR(b->GetComponent<Rigidbody>()->velocity().z, c.expectedSpeed, 1e-4f);
    steps(w, 5);  // given once: the speed holds without gravity or drag
    EXPECT_NEAR(b->GetComponent<Rigidbody>()->velocity().z, c.expectedSpeed, 1e-4f);
    EXPECT_NEAR(b->transform.position().z, c.expectedSpeed * 6 * PhysicsWorld::kStep, 1e-3f);
}

// Force and Acceleration work over one step, the other two at once; Force and Impulse divide by
// mass. So 1000 / 2 * 0.02 = 10 and 10 / 2 = 5, but 7 stays 7 and 100 * 0.02 = 2 whatever the
// mass.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(PushCase{"force", ForceMode::Force, 1000, 2, 10},
                                           PushCase{"impulse", ForceMode::Impulse, 10, 2, 5},
                                           PushCase{"velocity", ForceMode::VelocityChange, 7, 3, 7},
                                           PushCase{"acceleration", ForceMode::Acceleration, 100, 3, 2}),
                         testing_support::ByName{});

TEST(ProjectileTest, FliesFallsAndHitsTheWallOnce) {
    World w;
    box(w, "floor", {0, -0.5f, 0}, {20, 1, 40});
    GameObject* wall = box(w, "wall", {0, 2, 10}, {10, 4, 0.5f});
    auto* wallRec = wall->AddComponent<Recorder>();
    GameObject* p = ball(w, "pie", {0, 3, 0}, 0.1f, 0.1f);
    auto* rec = p->AddComponent<Recorder>();
    p->GetComponent<Rigidbody>()->AddForce({0, 0, 100}, ForceMode::Force);  // 20 m/s

    // Ten steps at 20 m/s bring the pie to about z = 4, still well short of the wall's face at
    // 9.75.
    steps(w, 10);
    Vec3 mid = p->transform.position();
    EXPECT_GT(mid.z, 3.0f);
    EXPECT_LT(mid.y, 3.0f);  // gravity pulls it down on the way
    steps(w, 100);  // it hits, slides down the wall and lands on the floor
    std::vector<Collision> wallHits;
    // The pie also reports its landing on the floor, so the wall's contacts are picked out first.
    for (const Collision& c : rec->collisions)
        if (c.gameObject == wall) wallHits.push_back(c);
    ASSERT_EQ(wallHits.size(), 1u);
    EXPECT_LT(wallHits[0].normal.z, -0.9f);  // pointing back from the wall at the pie
    // The speed from before the impact, close to the full 20 m/s, and not what is left after it.
    EXPECT_GT(wallHits[0].relativeVelocity.z, 15.0f);
    EXPECT_EQ(wallHits[0].collider, wall->GetComponent<Collider>());
    ASSERT_EQ(wallRec->collisions.size(), 1u);
    EXPECT_EQ(wallRec->collisions[0].gameObject, p);
    // Each side gets its own normal, pointing from the other object towards the one that receives
    // the event, so the wall's is the reverse of the pie's.
    EXPECT_GT(wallRec->collisions[0].normal.z, 0.9f);
    EXPECT_LT(p->transform.position().z, 10.0f);
}

TEST(ProjectileTest, FastSmallProjectileWithContinuousDetectionStopsAtAThinWall) {
    World w;
    w.service<PhysicsWorld>().setGravity({0, 0, 0});
    GameObject* wall = box(w, "wall", {0, 0, 5}, {4, 4, 0.05f});
    auto* wallRec = wall->AddComponent<Recorder>();
    GameObject* p = ball(w, "pellet", {0, 0, 0}, 0.05f, 0.01f);
    p->GetComponent<Rigidbody>()->collisionDetection = CollisionDetection::Continuous;
    // At 6 m per step the pellet would go from z = 0 to 6 and pass the wall at 5 without ever
    // overlapping it at the end of a step.
    p->GetComponent<Rigidbody>()->setVelocity({0, 0, 300});  // 6 m per step
    steps(w, 10);
    EXPECT_LT(p->transform.position().z, 5.0f);
    EXPECT_EQ(wallRec->collisions.size(), 1u);
}

TEST(RigidbodyTest, NoStepsWhileGameTimeIsFrozen) {
    World w;
    GameObject* b = ball(w, "b", {0, 5, 0}, 0.5f);
    auto& pw = w.service<PhysicsWorld>();
    w.time().timeScale = 0.0f;
    steps(w, 20);
    EXPECT_EQ(pw.stepCount(), 0u);
    EXPECT_EQ(b->transform.position().y, 5.0f);
    w.time().timeScale = 1.0f;
    steps(w, 20);
    // Exactly 20: the frames spent frozen are not made up for once time runs again.
    EXPECT_EQ(pw.stepCount(), 20u);
    EXPECT_LT(b->transform.position().y, 5.0f);
}

TEST(RigidbodyTest, SleepingBodyWakesForAPush) {
    World w;
    box(w, "floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* b = ball(w, "b", {0, 0.5f, 0}, 0.5f);
    auto* rb = b->GetComponent<Rigidbody>();
    // Four seconds of lying still, enough for the body to fall asleep; the assertion makes sure
    // that the push really meets a sleeping body.
    steps(w, 200);
    ASSERT_TRUE(rb->IsSleeping());
    rb->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    steps(w, 10);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_GT(b->transform.position().z, 0.3f);
}

TEST(RigidbodyTest, TeleportedBodyContinuesFromItsNewPlace) {
    World w;
    w.service<PhysicsWorld>().setGravity({0, 0, 0});
    GameObject* b = ball(w, "b", {0, 0, 0}, 0.5f);
    b->GetComponent<Rigidbody>()->setVelocity({1, 0, 0});
    steps(w, 5);
    // Also puts x back to 0, so the final 0.1 comes from the last five steps alone. The velocity
    // of 1 m/s has to survive the jump.
    b->transform.setPosition({0, 0, 50});
    steps(w, 5);
    EXPECT_NEAR(b->transform.position().z, 50.0f, 1e-4f);
    EXPECT_NEAR(b->transform.position().x, 0.1f, 1e-3f);
}

TEST(RigidbodyTest, KinematicBodyFollowsItsTransform) {
    World w;
    GameObject* b = ball(w, "b", {0, 5, 0}, 0.5f);
    b->GetComponent<Rigidbody>()->isKinematic = true;
    steps(w, 10);
    // Compared exactly: gravity is on, and even a tiny drop would fail.
    EXPECT_EQ(b->transform.position().y, 5.0f);
}

TEST(RigidbodyTest, CopiesOfATemplateMoveOnTheirOwn) {
    World w;
    GameObject* tmpl = ball(w, "pie", {0, 0, 0}, 0.1f);
    tmpl->SetActive(false);
    auto& pw = w.service<PhysicsWorld>();
    pw.setGravity({0, 0, 0});
    // The inactive template has no collider in the physics world, so the count of 2 below belongs
    // to the copies alone.
    EXPECT_EQ(pw.colliderCount(), 0u);
    GameObject* a = Instantiate(tmpl, {0, 0, 0}, Quat::identity());
    GameObject* b = Instantiate(tmpl, {5, 0, 0}, Quat::identity());
    EXPECT_EQ(pw.colliderCount(), 2u);
    a->GetComponent<Rigidbody>()->AddForce({0, 0, 1}, ForceMode::VelocityChange);
    steps(w, 10);
    EXPECT_GT(a->transform.position().z, 0.15f);
    // The push on one copy must not reach its sibling or the template, hence the exact zeros.
    EXPECT_EQ(b->transform.position().z, 0.0f);
    EXPECT_EQ(tmpl->transform.position().z, 0.0f);
}

} // namespace

namespace {

TEST(RigidbodyTest, SwitchingToKinematicHoldsTheBody) {
    World w;
    GameObject* b = ball(w, "b", {0, 10, 0}, 0.5f);
    steps(w, 10);
    auto* rb = b->GetComponent<Rigidbody>();
    rb->isKinematic = true;
    // One step lets the change of the flag take hold before the height to be kept is read.
    steps(w, 1);
    float y = b->transform.position().y;
    steps(w, 20);
    EXPECT_EQ(b->transform.position().y, y);
    rb->isKinematic = false;
    steps(w, 20);
    // Once released the body must fall again; 20 steps are 0.4 s, ample for more than 0.1 m.
    EXPECT_LT(b->transform.position().y, y - 0.1f);
}

TEST(RigidbodyTest, RemovedBodyLeavesAStaticCollider) {
    World w;
    GameObject* b = ball(w, "b", {0, 10, 0}, 0.5f);
    steps(w, 5);
    Destroy(b->GetComponent<Rigidbody>());
    // The removal gets one step to take effect, so y is read when the ball has stopped falling.
    steps(w, 1);
    float y = b->transform.position().y;
    steps(w, 20);
    EXPECT_EQ(b->transform.position().y, y);
    // The collider is still found where the ball stopped, so just the body went and not the shape.
    EXPECT_TRUE(Physics::CheckSphere({0, y, 0}, 0.1f));
}

TEST(RigidbodyTest, PushThatIsNotANumberIsIgnoredWithOneLine) {
    Log::clear();
    World w;
    w.service<PhysicsWorld>().setGravity({0, 0, 0});
    GameObject* b = ball(w, "b", {0, 0, 0}, 0.5f);
    auto* rb = b->GetComponent<Rigidbody>();
    rb->AddForce({std::nanf(""), 0, 0}, ForceMode::Impulse);
    rb->setVelocity({0, std::numeric_limits<float>::infinity(), 0});
    steps(w, 5);
    // A NaN that slipped through would fail here as well, since NaN is not equal to anything,
    // itself included.
    EXPECT_EQ(b->transform.position(), Vec3{});
    EXPECT_TRUE(Log::contains("force is not a number"));
    EXPECT_TRUE(Log::contains("velocity is not a number"));
}

} // namespace
