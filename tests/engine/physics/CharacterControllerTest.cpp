/*
 * Moves a character capsule through small box worlds and checks how it walks, falls, slides,
 * climbs and stops. Most tests go through Walk, whose frame applies gravity, calls Move and then
 * steps the world; the tests on thin walls and on gravity bypass it to control one of these parts
 * themselves. Each test that walks first runs a few frames at rest, because the capsule starts 5
 * cm above the floor and has to land before its grounded state means anything.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "engine/physics/CharacterController.h"
#include "tests/support/CaseName.h"

using namespace eng;
using namespace phys_test;

namespace {

using testing_support::PrintTo;

constexpr float kFrame = 1.0f / 60.0f;

// A floor 20 x 20 m with its top at y = 0, and a capsule standing on it, feet at the pivot.
struct Walk {
    World w;
    GameObject* body;
    CharacterController* cc;
    float fallSpeed = 0;
    Walk() {
        box(w, "floor", {0, -0.5f, 0}, {20, 1, 20});
        body = w.create("body");
        body->transform.localPosition = {0, 0.05f, 0};
        cc = body->AddComponent<CharacterController>();
        cc->center = {0, 1, 0};
    }
    // One frame of walking with gravity, as the first-person controller does it.
    void frame(Vec3 velocity) {
        // On the ground a steady 2 m/s downwards keeps the capsule pressed to the floor, so the
        // next move still finds it. In the air the speed builds up by 0.25 m/s per frame: -2,
        // -2.25, -2.5 and so on.
        fallSpeed = cc->isGrounded() ? -2.0f : fallSpeed - 15.0f * kFrame;
        // Only x and z of the given velocity are used; the vertical part is always the fall speed.
        cc->Move(Vec3{velocity.x, fallSpeed, velocity.z} * kFrame);
        w.step(kFrame);
    }
    void frames(int n, Vec3 velocity) {
        for (int i = 0; i < n; ++i) frame(velocity);
    }
    Vec3 pos() const { return body->transform.position(); }
};

TEST(CharacterControllerTest, WalksOnTheFloorGrounded) {
    Walk s;
    s.frames(10, {0, 0, 0});
    EXPECT_TRUE(s.cc->isGrounded());
    EXPECT_NEAR(s.pos().y, 0.0f, 0.05f);
    s.frames(60, {0, 0, 4});
    EXPECT_TRUE(s.cc->isGrounded());
    // Sixty frames at 4 m/s make one second, hence 4 m.
    EXPECT_NEAR(s.pos().z, 4.0f, 0.05f);
    EXPECT_NEAR(s.pos().y, 0.0f, 0.05f);
    EXPECT_NEAR(s.cc->velocity().z, 4.0f, 0.01f);
}

TEST(CharacterControllerTest, FallsOffAnEdgeAndLandsAgain) {
    Walk s;
    box(s.w, "lower", {0, -3.5f, 20}, {20, 1, 20});  // top at y = -3, from z = 10 on
    s.frames(5, {0, 0, 0});
    ASSERT_TRUE(s.cc->isGrounded());
    bool leftGround = false;
    // Stops at the first frame in the air. The bound of 240 frames allows 24 m of walking, well
    // over the 10 m to the edge, and keeps a failure from looping forever.
    for (int i = 0; i < 240 && !leftGround; ++i) {
        s.frame({0, 0, 6});
        leftGround = !s.cc->isGrounded();
    }
    ASSERT_TRUE(leftGround);
    EXPECT_GT(s.pos().z, 10.0f);
    // A fall of 3 m at 15 m/s² takes under 0.7 s, so 1.5 s leaves time to land. The 9 m walked
    // meanwhile stay on the lower box, which ends at z = 30.
    s.frames(90, {0, 0, 6});
    EXPECT_TRUE(s.cc->isGrounded());
    EXPECT_NEAR(s.pos().y, -3.0f, 0.05f);
}

TEST(CharacterControllerTest, SlidesAlongAWallInsteadOfStopping) {
    Walk s;
    box(s.w, "wall", {0, 1.5f, 3}, {20, 3, 0.5f});  // face at z = 2.75
    s.frames(5, {0, 0, 0});
    // Walk diagonally into the wall for 2 s.
    s.frames(120, {3, 0, 3});
    // The wall's face less the capsule's radius of 0.5 m gives 2.25, with 1 cm to spare.
    EXPECT_LT(s.pos().z, 2.75f - 0.5f + 0.01f);
    EXPECT_GT(s.pos().z, 2.0f);
    // Free walking would give 6 m in the 2 s, so more than 5 m means that the wall took almost
    // nothing from the sideways motion.
    EXPECT_GT(s.pos().x, 5.0f);  // kept moving along it
    EXPECT_TRUE(s.cc->collisionFlags() & CollisionSides);
}

struct ThinWallCase {
    const char* name;
    float speed;       // m/s
    float frameTime;   // s
};

class ThinWallTest : public ::testing::TestWithParam<ThinWallCase> {};

// The wall is 2 cm thick, while one move covers 2 m in the slow frame case and about 13 m in the
// huge one. Checking only the end of a move would miss the wall, so the path in between has to
// count.
TEST_P(ThinWallTest, CannotPassThroughAThinWall) {
    const ThinWallCase& c = GetParam();
    Walk s;
    box(s.w, "thin", {0, 1.5f, 2}, {20, 3, 0.02f});
    s.frames(5, {0, 0, 0});
    for (int i = 0; i < 60; ++i) {
        s.cc->Move({0, -0.01f, c.speed * c.frameTime});
        s.w.step(c.frameTime);
    }
    // The capsule's centre must stay at least its radius short of the wall.
    EXPECT_LT(s.pos().z, 2.0f - 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ThinWallTest,
                         ::testing::Values(ThinWallCase{"sprint", 8, 1.0f / 60}, ThinWallCase{"sprintSlowFrame", 8, 0.25f},
                                           ThinWallCase{"huge", 400, 1.0f / 30}),
                         testing_support::ByName{});

struct LedgeCase {
    const char* name;
    float height;
    bool climbs;
};

class LedgeTest : public ::testing::TestWithParam<LedgeCase> {};

TEST_P(LedgeTest, StepsOnlyOverLedgesUpToTheStepHeight) {
    const LedgeCase& c = GetParam();
    Walk s;
    box(s.w, "ledge", {0, c.height * 0.5f, 5}, {20, c.height, 6});  // from z = 2 to 8
    s.frames(5, {0, 0, 0});
    // At 3 m/s for 1.5 s the free path is 4.5 m, which ends on top of the ledge and well before
    // its far side at z = 8.
    s.frames(90, {0, 0, 3});
    if (c.climbs) {
        EXPECT_GT(s.pos().z, 3.0f);
        EXPECT_NEAR(s.pos().y, c.height, 0.05f);
        EXPECT_TRUE(s.cc->isGrounded());
    } else {
        // The capsule may touch the ledge but its centre must not get past the face, and it must
        // not be lifted part of the way up.
        EXPECT_LT(s.pos().z, 2.0f);
        EXPECT_NEAR(s.pos().y, 0.0f, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, LedgeTest,
                         ::testing::Values(LedgeCase{"low", 0.2f, true}, LedgeCase{"high", 0.6f, false}),
                         testing_support::ByName{});

TEST(CharacterControllerTest, PieThrownFromInsideTheCapsuleDoesNotShoveIt) {
    Walk s;
    s.frames(5, {0, 0, 0});
    Vec3 before = s.pos();
    // The pie starts 0.2 m from the capsule's axis, inside its 0.5 m radius, so the two overlap
    // from the first frame.
    GameObject* pie = ball(s.w, "pie", before + Vec3{0, 1.2f, 0.2f}, 0.1f, 0.1f);
    pie->GetComponent<Rigidbody>()->AddForce({0, 0, 100}, ForceMode::Force);
    s.frames(10, {0, 0, 0});
    EXPECT_LT(distance(s.pos(), before), 0.01f);
    // Shows that the pie really flew off; a pie stuck inside the capsule would leave the body
    // unmoved as well.
    EXPECT_GT(pie->transform.position().z, before.z + 0.5f);
}

TEST(CharacterControllerTest, IsNotPushedByGravityOnItsOwn) {
    Walk s;
    s.body->transform.setPosition({0, 5, 0});
    // Steps the world without calling Move, so anything that changed the height would have to come
    // from the physics step itself.
    for (int i = 0; i < 30; ++i) s.w.step(kFrame);
    EXPECT_EQ(s.pos().y, 5.0f);
}

} // namespace
