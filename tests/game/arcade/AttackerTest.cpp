/*
 * Checks an attacker's life from chase to bite to death, and what its death does to the counters.
 * A test places an attacker at the origin, then either moves the player or a projectile into its
 * reach and lets physics report the contact, or calls the trigger callbacks directly to control
 * exactly what touches it. Time is then stepped to just before and just after a deadline. A hit
 * attacker stays in the world for about five seconds, so its pointer may be read during that time
 * but not after.
 */
#include <gtest/gtest.h>

#include "ArcadeTestKit.h"
#include "game/office/randomDeath.h"
#include "game/weapons/BulletRocket.h"
#include "tests/support/CaseName.h"

using arcade_test::Arena;

namespace {

using testing_support::PrintTo;

// Gives the trigger callbacks the argument physics would pass, so a test can report a contact
// without arranging an overlap.
eng::Collider* colliderOf(eng::GameObject* o) { return o->GetComponent<eng::Collider>(); }

// How long the player stays in reach, and the bites due in that time. The first lands on contact
// and the others a second apart, so 1.5 s holds two, at about 0 s and 1 s. Durations ending in
// half a second keep clear of the moment a bite falls.
struct ContactCase {
    const char* name;
    double seconds;
    int bites;
};

class Contact : public ::testing::TestWithParam<ContactCase> {};

TEST_P(Contact, BitesOnceASecond) {
    const ContactCase& c = GetParam();
    Arena a;
    newAI* ai = a.attacker({0, 0, 0});
    a.step();
    a.player->transform.localPosition = {0, 0, 0.5f};
    a.seconds(c.seconds);
    EXPECT_TRUE(ai->nav->isStopped());
    EXPECT_EQ(ai->anim->currentState(), newAI::kAttackState);
    // Three more seconds out of reach would reveal a bite that still lands after contact has
    // ended; the attacker must also take up running again.
    a.player->transform.localPosition = {0, 0, 40};
    a.seconds(3.0);
    float expected = 1.0f;
    // Subtracts bite by bite in float, as the bar does, rather than multiplying, so that rounding
    // builds up the same way.
    for (int i = 0; i < c.bites; ++i) expected -= ai->damage;
    EXPECT_FLOAT_EQ(a.hp->health(), expected);
    EXPECT_FALSE(ai->nav->isStopped());
    EXPECT_EQ(ai->anim->currentState(), newAI::kRunState);
}

INSTANTIATE_TEST_SUITE_P(Reach, Contact,
                         ::testing::Values(ContactCase{"half_a_second", 0.5, 1}, ContactCase{"one_and_a_half", 1.5, 2},
                                           ContactCase{"two_and_a_half", 2.5, 3}),
                         testing_support::ByName{});

TEST(NewAITest, ADyingAttackerNeitherBitesNorCountsTwice) {
    Arena a;
    // Given no points and a negative maximum, as the test needs the spawner present but not adding
    // attackers.
    SpawnerPelkos* spawner = a.addSpawner({}, -100, 1.0f);
    newAI* ai = a.attacker({0, 0, 0});
    spawner->x = 3;
    eng::GameObject* first = a.pie("first");
    eng::GameObject* second = a.pie("second");
    a.step();
    ai->OnTriggerEnter(colliderOf(first));
    ai->OnTriggerEnter(colliderOf(second));
    // The first pie again, after a second one: neither a new projectile nor a repeated contact may
    // count another kill or pay another ten.
    ai->OnTriggerEnter(colliderOf(first));
    EXPECT_TRUE(ai->death);
    EXPECT_EQ(a.level->kills, 1);
    EXPECT_EQ(a.level->money, 10);
    EXPECT_EQ(a.killsLabel->text, "1");
    EXPECT_EQ(a.moneyLabel->text, "10");
    EXPECT_EQ(spawner->x, 2);
    EXPECT_TRUE(ai->nav->isStopped());
    a.player->transform.localPosition = {0, 0, 0.5f};
    // Two seconds would be time for several bites, yet is well short of the five after which the
    // attacker is removed, so its pointer is still valid below.
    a.seconds(2.0);
    // Reports the contact by hand as well, so the result does not hang on physics alone.
    ai->OnTriggerStay(colliderOf(a.player));
    EXPECT_EQ(a.hp->health(), 1.0f);
    EXPECT_NE(ai->anim->currentState(), newAI::kAttackState);
}

TEST(NewAITest, APieFlyingIntoItsReachKillsIt) {
    Arena a;
    newAI* ai = a.attacker({0, 0, 0});
    eng::GameObject* pie = a.pie();
    pie->transform.localPosition = {-5, 0, 0};
    auto* body = pie->AddComponent<eng::Rigidbody>();
    body->mass = 0.2f;
    // At 10 units a second the pie covers 0.2 a frame, far less than the width of the reach, so it
    // cannot jump across between frames. From 5 units away it touches after about 0.4 s, inside
    // the second that is run.
    body->setVelocity({10, 0, 0});
    a.seconds(1.0);
    EXPECT_TRUE(ai->death);
    EXPECT_EQ(a.level->kills, 1);
}

TEST(NewAITest, OnlyProjectilesKill) {
    Arena a;
    newAI* ai = a.attacker({0, 0, 0});
    eng::GameObject* stone = a.pie("stone");
    // Same shape and collider as a pie, so the tag is the one thing that can spare the attacker.
    stone->tag = "Untagged";
    a.step();
    ai->OnTriggerEnter(colliderOf(stone));
    ai->OnTriggerEnter(colliderOf(a.player));
    EXPECT_FALSE(ai->death);
    EXPECT_EQ(a.level->kills, 0);
}

TEST(NewAITest, AHitAttackerGoesFiveSecondsLater) {
    Arena a;
    newAI* ai = a.attacker({0, 0, 0});
    eng::GameObject* pie = a.pie();
    a.step();
    ai->OnTriggerEnter(colliderOf(pie));
    // Brackets the removal: still there at 4.9 s, gone at 5.1 s.
    a.seconds(4.9);
    EXPECT_EQ(a.attackers(), 1u);
    a.seconds(0.2);
    EXPECT_EQ(a.attackers(), 0u);
}

// The number queued as the next random draw, and the pose the attacker must end up with.
struct PoseCase {
    const char* name;
    int queued;
    int pose;
};

class DeathPose : public ::testing::TestWithParam<PoseCase> {};

TEST_P(DeathPose, IsOneOfFour) {
    const PoseCase& c = GetParam();
    Arena a;
    newAI* ai = a.attacker({0, 0, 0});
    eng::GameObject* pie = a.pie();
    a.step();
    // Queued right before the hit, after the earlier frames have run, so that nothing in them can
    // use up the draw.
    a.world.random().queueInt(c.queued);
    ai->OnTriggerEnter(colliderOf(pie));
    EXPECT_EQ(ai->anim->GetInteger(newAI::kDeathParam), c.pose);
}

// A queued draw is held within the range asked for, so the ends show what was asked.
INSTANTIATE_TEST_SUITE_P(Draws, DeathPose,
                         ::testing::Values(PoseCase{"first", 1, 1}, PoseCase{"fourth", 4, 4},
                                           PoseCase{"never_a_fifth", 5, 4}, PoseCase{"never_none", 0, 1}),
                         testing_support::ByName{});

TEST(NewAITest, ARocketThatKillsExplodes) {
    Arena a;
    newAI* ai = a.attacker({0, 0, 0});
    eng::GameObject* burst = a.hidden("burst");
    // The template is hidden, so the single live object found under this tag must be the copy made
    // by the explosion.
    burst->tag = "Burst";
    eng::GameObject* rocket = a.pie("rocket");
    rocket->AddComponent<BulletRocket>()->vzruv = burst;
    a.seconds(0.2);  // armed
    ai->OnTriggerEnter(colliderOf(rocket));
    a.step();
    EXPECT_EQ(a.live("Burst").size(), 1u);
    EXPECT_TRUE(a.live(arcade::kBulletTag).empty());
}

TEST(NewAITest, ChasesThePlayer) {
    Arena a;
    newAI* ai = a.attacker({0, 0, 0});
    // A 3-4-5 triangle, which makes the expected distance a round 5. That is outside the reach, so
    // the attacker chases rather than bites.
    a.player->transform.localPosition = {3, 0, 4};
    a.step();
    EXPECT_EQ(ai->nav->destination(), (eng::Vec3{3, 0, 4}));
    EXPECT_FLOAT_EQ(ai->dist, 5.0f);
}

struct GoneCase {
    const char* name;
    bool destroyed;
};

class NoPlayer : public ::testing::TestWithParam<GoneCase> {};

TEST_P(NoPlayer, AttackersWaitOutTheirFrames) {
    Arena a;
    newAI* ai = a.attacker({0, 0, 0});
    a.step();
    const eng::Vec3 before = ai->nav->destination();
    if (GetParam().destroyed) {
        // The arena's player pointer must not be used after this, which is why the return of the
        // player is tested for the hidden case alone.
        a.world.Destroy(a.player);
    } else {
        a.player->SetActive(false);
        // Moved while hidden: an attacker that still followed the inactive player would pick up
        // the new destination.
        a.player->transform.localPosition = {7, 0, 0};
    }
    a.seconds(1.0);
    EXPECT_EQ(ai->nav->destination(), before);
    // Spawned with no player to find, so its destination stays at the default. It must still find
    // the player once shown again, which a single search at the start would miss.
    newAI* late = a.attacker({1, 0, 0});
    a.seconds(1.0);
    EXPECT_EQ(late->nav->destination(), eng::Vec3{});
    if (!GetParam().destroyed) {
        a.player->SetActive(true);
        a.step();
        EXPECT_EQ(ai->nav->destination(), (eng::Vec3{7, 0, 0}));
        EXPECT_EQ(late->nav->destination(), (eng::Vec3{7, 0, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Death, NoPlayer, ::testing::Values(GoneCase{"hidden", false}, GoneCase{"destroyed", true}),
                         testing_support::ByName{});

TEST(NewAITest, ItsOwnKillShowsTheScreamerThenADeathThenTheDeathScreen) {
    Arena a;
    eng::GameObject* screamer = a.hidden("screamer");
    eng::GameObject* deathUI = a.hidden("deathUI");
    eng::GameObject* deathShot = a.hidden("death0");
    // With one entry in the list the random choice can fall on nothing else.
    a.world.create("deaths")->AddComponent<randomDeath>()->death.emplace_back(deathShot);
    newAI* ai = a.attacker({0, 0, 0});
    ai->screamer = screamer;
    ai->deathUI = deathUI;
    ai->deathPlayer();
    EXPECT_FALSE(a.player->activeSelf());
    EXPECT_TRUE(screamer->activeSelf());
    // One frame past the first second, when the screamer gives way to the death picture. The death
    // screen follows two seconds after that, at about 3 s.
    a.seconds(1.02);
    EXPECT_FALSE(screamer->activeSelf());
    EXPECT_TRUE(deathShot->activeSelf());
    EXPECT_FALSE(deathUI->activeSelf());
    a.seconds(2.0);
    EXPECT_TRUE(deathUI->activeSelf());
}

} // namespace
