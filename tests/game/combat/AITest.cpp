// An attacker in the yard: its pace, its death at a pie, its kill at a touch.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/PrefKeys.h"
#include "tests/game/combat/YardRig.h"
#include "tests/support/CaseName.h"
#include "tests/support/FrameStep.h"

using yard_test::Without;
using yard_test::Yard;

namespace {


// The player out in the yard at the origin, and an attack of one attacker, moved to `at`.
AI* outWithOneAttacker(Yard& yard, eng::Vec3 at = {0.0f, 0.0f, 20.0f}) {
    yard.world.prefs().setInt(pref::kSave, 0);  // the editor's values
    // The attack's numbers are set before the wait for the warning. Equal ends of napad_time leave
    // the delay no spread.
    yard.defence->targetKills = 1;
    yard.defence->napad_time = {1.0f, 1.0f};
    // Returns null when no warning comes or when the attackers are not exactly one, so callers
    // must check the result before using it.
    if (!yard.untilWarned()) return nullptr;
    yard.defence->startPosition.clear();
    yard.player->transform.localPosition = {};
    yard.defence->startShoot();
    // Just past one spawn interval, so the first attacker is out and the second is not yet due.
    yard.seconds(yard_test::kSpawnEvery + 0.05);
    auto all = yard.attackers();
    if (all.size() != 1) return nullptr;
    all[0]->transform().setPosition(at);
    return all[0];
}

struct SpeedCase {
    const char* name;
    float distance;
    bool autoSpeed;
    float speed;
};
using testing_support::PrintTo;

class Pace : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(Pace, FollowsTheDistanceToThePlayer) {
    const SpeedCase& c = GetParam();
    Yard yard;
    AI* ai = outWithOneAttacker(yard, {c.distance, 0.0f, 0.0f});
    ASSERT_NE(ai, nullptr);
    ai->autoSpeed = c.autoSpeed;
    // Neither 8 nor 99, so a speed left alone can be told from one the rule has set.
    ai->nav->speed = 1.0f;
    yard.frames(1);
    // Exact comparison works because the player stands at the origin and the attacker lies on one
    // axis, which makes the distance the x value itself. The limit belongs to the slow side: 70
    // gives 8, and 70.01 already gives 99.
    EXPECT_EQ(ai->dist, c.distance);
    EXPECT_EQ(ai->nav->speed, c.speed);
    // Holds for every row: autoSpeed governs the speed alone, and he heads for the player either
    // way.
    EXPECT_EQ(ai->nav->destination(), yard.player->transform.position());
}

INSTANTIATE_TEST_SUITE_P(Distances, Pace,
                         ::testing::Values(SpeedCase{"at70Runs8", 70.0f, true, 8.0f},
                                           SpeedCase{"at70_01Runs99", 70.01f, true, 99.0f},
                                           SpeedCase{"close", 2.0f, true, 8.0f},
                                           SpeedCase{"far", 300.0f, true, 99.0f},
                                           SpeedCase{"ownSpeedKept", 300.0f, false, 1.0f}),
                         testing_support::ByName{});

struct FallCase {
    const char* name;
    int queued;  // the death-state draw; one outside [1, 5) is clamped into it
    int state;
};

class Hit : public ::testing::TestWithParam<FallCase> {};

TEST_P(Hit, KillsCountsAndPicksOneOfFourDeaths) {
    Yard yard;
    AI* ai = outWithOneAttacker(yard);
    ASSERT_NE(ai, nullptr);
    // Copied now, because the attacker is gone by the time the name is looked up.
    const std::string body = ai->gameObject()->name;
    yard.world.random().queueInt(GetParam().queued);
    // Called directly, with no collision simulated, so the hit takes effect before the next line
    // and needs no frame.
    ai->OnTriggerEnter(yard.toucher(AI::kBulletTag));

    EXPECT_TRUE(ai->death);
    EXPECT_EQ(yard.defence->kills, 1);
    EXPECT_EQ(ai->anim->GetInteger(AI::kDeath), GetParam().state);
    EXPECT_TRUE(ai->nav->isStopped());
    EXPECT_TRUE(yard.voice->start);
    EXPECT_FALSE(yard.death->dying());

    // The body stays for 5 s. This stops two frames short of that, and the three frames below end
    // one frame past it, which leaves room for rounding in the frame count.
    yard.seconds(5.0 - 2 * kFrame);
    EXPECT_EQ(yard.attackers().size(), 1u);
    yard.frames(3);
    EXPECT_TRUE(yard.attackers().empty());
    EXPECT_EQ(yard.world.find(body), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Falls, Hit,
                         ::testing::Values(FallCase{"lowest", 0, 1}, FallCase{"second", 2, 2},
                                           FallCase{"highest", 4, 4}, FallCase{"aboveTheRange", 9, 4}),
                         testing_support::ByName{});

TEST(Hit, ByAnArmedRocketSetsItOff) {
    Yard yard;
    AI* ai = outWithOneAttacker(yard);
    ASSERT_NE(ai, nullptr);
    eng::Collider* pie = yard.toucher(AI::kBulletTag, true);
    yard.seconds(0.2);  // the rocket arms
    ai->OnTriggerEnter(pie);
    // The attacker's handler sets the rocket off, and a frame passes before the explosion is
    // looked for and the pie must be gone.
    yard.frames(1);
    EXPECT_NE(yard.world.find("vzruv(Clone)"), nullptr);
    EXPECT_EQ(yard.world.find("pie"), nullptr);
}

TEST(Hit, OnADyingAttackerIsIgnored) {
    Yard yard;
    AI* ai = outWithOneAttacker(yard);
    ASSERT_NE(ai, nullptr);
    ai->OnTriggerEnter(yard.toucher(AI::kBulletTag));
    const int fall = ai->anim->GetInteger(AI::kDeath);
    // A different death from the one already playing: after 1 it queues 2, after any other it
    // queues 1. If the second hit drew again, the animator's number would change.
    yard.world.random().queueInt(fall == 1 ? 2 : 1);
    eng::Collider* second = yard.toucher(AI::kBulletTag, true);
    // The rocket is given time to arm, so that it stays whole because the hit is ignored and not
    // because it could not go off yet.
    yard.seconds(0.2);
    ai->OnTriggerEnter(second);
    yard.frames(1);
    EXPECT_EQ(yard.defence->kills, 1);
    EXPECT_EQ(ai->anim->GetInteger(AI::kDeath), fall);
    EXPECT_EQ(yard.world.find("vzruv(Clone)"), nullptr);  // the pie flies on, unexploded
    EXPECT_NE(yard.world.find("pie"), nullptr);
}

// Through the physics: a pie passes the dying attacker's trigger and downs the one behind it.
TEST(Hit, PassesADyingAttackerOnToTheNext) {
    Yard yard;
    yard.world.prefs().setInt(pref::kSave, 0);
    yard.defence->targetKills = 2;
    yard.defence->napad_time = {1.0f, 1.0f};
    ASSERT_TRUE(yard.untilWarned());
    yard.defence->startPosition.clear();
    // Keeps the player out of reach. The nearer attacker will stand 40 units away, and at speed 8
    // it covers only 12 in the 1.5 s of flight.
    yard.player->transform.localPosition = {0.0f, 0.0f, -30.0f};
    yard.defence->startShoot();
    yard.seconds(2 * yard_test::kSpawnEvery + 0.05);
    auto two = yard.attackers();
    ASSERT_EQ(two.size(), 2u);
    two[0]->transform().setPosition({0.0f, 0.0f, 10.0f});
    two[1]->transform().setPosition({0.0f, 0.0f, 20.0f});
    // Downed by hand first, so its body is still standing in the pie's path when the pie arrives.
    two[0]->OnTriggerEnter(yard.toucher(AI::kBulletTag));
    ASSERT_EQ(yard.defence->kills, 1);

    eng::GameObject* pie = yard.world.create("flying");
    pie->tag = AI::kBulletTag;
    pie->transform.localPosition = {0.0f, 0.0f, 2.0f};
    pie->AddComponent<eng::SphereCollider>()->radius = 0.1f;
    auto* body = pie->AddComponent<eng::Rigidbody>();
    // Without gravity the pie flies level. At 20 units a second for 1.5 s it covers 30, from z 2
    // to about 32, beyond both attackers.
    body->useGravity = false;
    body->setVelocity({0.0f, 0.0f, 20.0f});
    yard.seconds(1.5);

    EXPECT_TRUE(two[1]->death);
    EXPECT_EQ(yard.defence->kills, 2);
    // The second kill reaches targetKills, and that brings up the exit button.
    EXPECT_TRUE(yard.buttonExit->activeSelf());
    EXPECT_GT(pie->transform.position().z, 20.0f);
}

struct TouchCase {
    const char* name;
    bool dyingFirst;
    bool wonFirst;
    bool kills;
};

class Touch : public ::testing::TestWithParam<TouchCase> {};

TEST_P(Touch, OfThePlayerKillsWithAStreetScreamer) {
    const TouchCase& c = GetParam();
    Yard yard;
    AI* ai = outWithOneAttacker(yard);
    ASSERT_NE(ai, nullptr);
    // The attacker is already dying when it touches the player, so the touch must not kill.
    if (c.dyingFirst) ai->OnTriggerEnter(yard.toucher(AI::kBulletTag));
    if (c.wonFirst) {
        yard.energy->gameWinner = true;
        yard.energy->winGame = true;
    }
    ai->OnTriggerEnter(yard.toucher(AI::kPlayerTag));
    EXPECT_EQ(yard.death->dying(), c.kills);
    yard.frames(1);
    // One index serves both sets of screamers, so a kill in the yard must light the street one and
    // leave the office one dark, and the rows without a kill leave both dark.
    const auto shown = static_cast<std::size_t>(yard.death->x);
    EXPECT_EQ(yard.streetScreamers[shown]->activeSelf(), c.kills);
    EXPECT_FALSE(yard.screamers[shown]->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Moments, Touch,
                         ::testing::Values(TouchCase{"running", false, false, true},
                                           TouchCase{"dying", true, false, false},
                                           TouchCase{"afterTheWin", false, true, false}),
                         testing_support::ByName{});

TEST(Touch, OfAnythingElseDoesNothing) {
    Yard yard;
    AI* ai = outWithOneAttacker(yard);
    ASSERT_NE(ai, nullptr);
    // A tag that is neither the pie's nor the player's: no death, no kill and no count.
    ai->OnTriggerEnter(yard.toucher("Untagged"));
    EXPECT_FALSE(ai->death);
    EXPECT_FALSE(yard.death->dying());
    EXPECT_EQ(yard.defence->kills, 0);
}

TEST(KillSequence, HidesThePlayerThenShowsTheScreamerTheDeathAndTheScreen) {
    Yard yard;
    AI* ai = outWithOneAttacker(yard);
    ASSERT_NE(ai, nullptr);
    ai->deathPlayer();
    EXPECT_FALSE(yard.player->activeSelf());
    EXPECT_TRUE(yard.attackerScreamer->activeSelf());

    // The attacker's screamer is up for 1 s. The checks stand two frames before that moment and
    // one frame after it.
    yard.seconds(1.0 - 2 * kFrame);
    EXPECT_TRUE(yard.attackerScreamer->activeSelf());
    EXPECT_FALSE(yard.deathShown->activeSelf());
    yard.frames(3);
    EXPECT_FALSE(yard.attackerScreamer->activeSelf());
    EXPECT_TRUE(yard.deathShown->activeSelf());
    EXPECT_FALSE(yard.attackerDeathUI->activeSelf());

    // One second and one frame have passed, so this stops three frames short of 3 s, and the next
    // three frames bring the death screen, 2 s after the screamer went.
    yard.seconds(2.0 - 4 * kFrame);
    EXPECT_FALSE(yard.attackerDeathUI->activeSelf());
    yard.frames(3);
    EXPECT_TRUE(yard.attackerDeathUI->activeSelf());
}

struct MissingCase {
    const char* name;
    Without without;
    const char* report;
};

class Missing : public ::testing::TestWithParam<MissingCase> {};

// A scene without the voice or the animator loses only that part of the hit: the death and the
// count still happen, and the log names the absent piece exactly once.
TEST_P(Missing, AHitStillKillsAndCountsAndSaysSoOnce) {
    Yard yard(GetParam().without);
    AI* ai = outWithOneAttacker(yard);
    ASSERT_NE(ai, nullptr);
    ai->OnTriggerEnter(yard.toucher(AI::kBulletTag));
    EXPECT_TRUE(ai->death);
    EXPECT_EQ(yard.defence->kills, 1);
    EXPECT_EQ(eng::Log::count(GetParam().report), 1);
}

INSTANTIATE_TEST_SUITE_P(Pieces, Missing,
                         ::testing::Values(MissingCase{"voice", Without{.voice = true}, "OlmekVoice is missing"},
                                           MissingCase{"animator", Without{.animator = true}, "anim is missing"}),
                         testing_support::ByName{});

} // namespace
