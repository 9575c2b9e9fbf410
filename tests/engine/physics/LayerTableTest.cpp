/*
 * Checks that the table of ignored layer pairs is obeyed wherever bodies can meet: in resting
 * contacts, in continuous detection and in the sweep of a character's capsule. The tests set pairs
 * through the static Physics calls, which take no World, so a World has to be built first. They
 * then step it, or move the character, and judge by where things end up and by what the Recorders
 * heard. The last test leaves layers aside and covers a kinematic body that pushes another.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "tests/support/CaseName.h"

using namespace eng;
using namespace phys_test;

namespace {

using testing_support::PrintTo;

constexpr int kShots = 8;
constexpr int kPlayer = 9;
constexpr int kWalls = 0;

// Shots ignore the player's capsule and each other; everything else meets.
void projectileTable() {
    // One call covers both orders of the pair. The table starts empty with a new World, so a test
    // calls this after creating its own.
    Physics::IgnoreLayerCollision(kShots, kPlayer);
    Physics::IgnoreLayerCollision(kShots, kShots);
}

struct LayerCase {
    const char* name;
    int fallingLayer;
    int standingLayer;
    bool standingIsBody;  // a body held by its transform instead of level geometry
    bool meets;
};

class LayerPairTest : public ::testing::TestWithParam<LayerCase> {};

// A ball dropped on something either lands on it (and both hear of it) or falls through.
TEST_P(LayerPairTest, ContactFollowsTheTable) {
    const LayerCase& c = GetParam();
    // The World comes before projectileTable(), which would otherwise have no table of this test's
    // to change.
    World w;
    projectileTable();
    GameObject* below = box(w, "below", {0, 0, 0}, {4, 1, 4});
    below->layer = c.standingLayer;
    if (c.standingIsBody) below->AddComponent<Rigidbody>()->isKinematic = true;
    auto* belowRec = below->AddComponent<Recorder>();
    GameObject* falling = ball(w, "falling", {0, 2, 0}, 0.2f);
    falling->layer = c.fallingLayer;
    auto* rec = falling->AddComponent<Recorder>();
    steps(w, 60);
    // The box's top is at 0.5, so a ball of radius 0.2 that lands rests near 0.7; one that falls
    // through is far below 0 after 60 steps (1.2 s). One comparison with 0 tells the two apart.
    EXPECT_EQ(falling->transform.position().y > 0.0f, c.meets) << falling->transform.position().y;
    // Exactly one entry for a landing: resting on the box for the remaining steps must not be
    // reported as a new collision.
    EXPECT_EQ(rec->collisions.size(), c.meets ? 1u : 0u);
    EXPECT_EQ(belowRec->collisions.size(), c.meets ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, LayerPairTest,
    ::testing::Values(LayerCase{"shot_on_wall", kShots, kWalls, false, true},
                      LayerCase{"shot_on_player_layer_box", kShots, kPlayer, false, false},
                      LayerCase{"shot_on_shot", kShots, kShots, true, false},
                      LayerCase{"player_layer_on_shot", kPlayer, kShots, true, false},
                      LayerCase{"shot_on_other_body", kShots, kWalls, true, true},
                      LayerCase{"player_layer_on_player_layer", kPlayer, kPlayer, false, true}),
    testing_support::ByName{});

TEST(LayerTableTest, IsSymmetricAndCanBeUndone) {
    World w;
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 5));
    // Set as (5, 3) and read as (3, 5), then undone in the other order further down, so a table
    // that stored just one half would fail. The pair (3, 3) shows that a layer's contact with
    // itself is a separate entry.
    Physics::IgnoreLayerCollision(5, 3);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 5));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(5, 3));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 3));
    Physics::IgnoreLayerCollision(3, 5, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(5, 3));
}

TEST(LayerTableTest, EachWorldStartsWithEveryPairMeeting) {
    {
        // The inner scope destroys this World before the next is made, so the two do not exist
        // side by side.
        World w;
        Physics::IgnoreLayerCollision(2, 4);
    }
    World w;
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(2, 4));
}

TEST(LayerTableTest, LayerOutOfRangeIsOneLineAndNoChange) {
    Log::clear();
    World w;
    Physics::IgnoreLayerCollision(-1, 40);
    Physics::IgnoreLayerCollision(32, 0);
    // Two calls, two lines: the first call has both layers out of range and still logs once.
    EXPECT_EQ(Log::count("layers run from 0 to 31"), 2);
    // Layer 32 must not wrap round to 0, which would have marked the pair (0, 0).
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 0));
}

// A pair that already touches stops touching as soon as the table says so, and meets again
// when it is undone.
TEST(LayerTableTest, ChangingTheTableActsOnPairsAlreadyTouching) {
    World w;
    GameObject* floor = box(w, "floor", {0, -0.5f, 0}, {4, 1, 4});
    floor->layer = 4;
    GameObject* b = ball(w, "b", {0, 0.3f, 0}, 0.25f);
    steps(w, 30);
    ASSERT_GT(b->transform.position().y, 0.2f);
    Physics::IgnoreLayerCollision(0, 4);
    // 20 steps are 0.4 s, long enough for a ball resting at 0.25 to sink below the floor's top at
    // 0.
    steps(w, 20);
    EXPECT_LT(b->transform.position().y, 0.0f);
    Physics::IgnoreLayerCollision(0, 4, false);
    // The ball is inside or under the floor by now, so it is lifted clear before the next step;
    // otherwise the restored contact would start from an overlap.
    b->transform.localPosition = {0, 1, 0};
    steps(w, 60);
    EXPECT_GT(b->transform.position().y, 0.2f);
}

TEST(LayerTableTest, MovingAnObjectToAnotherLayerTakesEffectAtTheNextStep) {
    World w;
    projectileTable();
    box(w, "floor", {0, -0.5f, 0}, {4, 1, 4})->layer = kPlayer;
    GameObject* b = ball(w, "b", {0, 1, 0}, 0.25f);
    steps(w, 60);
    ASSERT_GT(b->transform.position().y, 0.2f);
    // A plain field write with no call to tell the physics world, which has to notice the new
    // layer by itself. The ball is at rest on the floor at this point.
    b->layer = kShots;
    steps(w, 30);
    EXPECT_LT(b->transform.position().y, 0.0f);
}

// Continuous detection must not stop a fast shot at a wall its layer ignores.
TEST(LayerTableTest, FastShotPassesAThinWallItsLayerIgnores) {
    World w;
    w.service<PhysicsWorld>().setGravity({0, 0, 0});
    projectileTable();
    box(w, "screen", {0, 0, 5}, {4, 4, 0.05f})->layer = kPlayer;
    GameObject* p = ball(w, "shot", {0, 0, 0}, 0.05f, 0.1f);
    p->layer = kShots;
    p->GetComponent<Rigidbody>()->collisionDetection = CollisionDetection::Continuous;
    // 100 m/s is 2 m per step, so ten steps reach z = 20 unless the screen at z = 5 stops the
    // shot.
    p->GetComponent<Rigidbody>()->setVelocity({0, 0, 100});
    steps(w, 10);
    EXPECT_GT(p->transform.position().z, 10.0f);
}

struct SweepCase {
    const char* name;
    int ballLayer;
    bool blocks;
};

class CapsuleSweepLayerTest : public ::testing::TestWithParam<SweepCase> {};

// The player's capsule walks through a shot lying in its way, but not through a crate.
TEST_P(CapsuleSweepLayerTest, CapsuleWalksThroughOnlyWhatItsLayerIgnores) {
    const SweepCase& c = GetParam();
    World w;
    w.service<PhysicsWorld>().setGravity({0, 0, 0});
    projectileTable();
    GameObject* player = w.create("player");
    player->layer = kPlayer;
    player->transform.localPosition = {0, 1, 0};
    auto* cc = player->AddComponent<CharacterController>();
    GameObject* b = box(w, "thing", {0, 1, 2}, {1, 2, 0.6f});
    b->layer = c.ballLayer;
    steps(w, 1);
    // No step runs between these moves, so it is Move itself that has to respect the table.
    // Unblocked, the player covers 40 * 0.1 = 4 m; the box's near face is at 2 - 0.3 = 1.7, so a
    // blocked capsule stays short of 1.5.
    for (int i = 0; i < 40; ++i) cc->Move({0, 0, 0.1f});
    EXPECT_EQ(player->transform.position().z < 1.5f, c.blocks) << player->transform.position().z;
}

INSTANTIATE_TEST_SUITE_P(Layers, CapsuleSweepLayerTest,
                         ::testing::Values(SweepCase{"shot", kShots, false}, SweepCase{"crate", kWalls, true}),
                         testing_support::ByName{});

// A figure moved by its transform shoves a resting body aside and both hear of the contact.
TEST(KinematicBodyTest, MovedByItsTransformPushesABodyAndReportsTheContact) {
    World w;
    box(w, "floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* figure = box(w, "figure", {-2, 0.5f, 0}, {0.6f, 1, 0.6f});
    figure->AddComponent<Rigidbody>()->isKinematic = true;
    auto* figureRec = figure->AddComponent<Recorder>();
    GameObject* crate = ball(w, "crate", {0, 0.3f, 0}, 0.3f);
    auto* crateRec = crate->AddComponent<Recorder>();
    steps(w, 20);
    for (int i = 0; i < 60; ++i) {
        figure->transform.localPosition.x += 0.05f;  // 2.5 m/s
        steps(w, 1);
    }
    EXPECT_GT(crate->transform.position().x, 0.8f);
    // It started at -2 and moved 60 * 0.05 = 3 m, so it must be at 1 despite the contact.
    EXPECT_NEAR(figure->transform.position().x, 1.0f, 1e-4f);  // nothing pushes it back
    auto hitBy = [](const Recorder* r, const char* name) {
        int n = 0;
        // The crate also hears the floor, so hits are counted by name. At least one is asked for,
        // since a pushed ball may lose contact and be hit again.
        for (const auto& e : r->events) n += e == std::string("hit ") + name;
        return n;
    };
    EXPECT_GE(hitBy(crateRec, "figure"), 1);
    EXPECT_GE(hitBy(figureRec, "crate"), 1);
}

} // namespace
