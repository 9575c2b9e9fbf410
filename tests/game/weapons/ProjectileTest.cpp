/*
 * Follows a pie from its launch to its end: when it arms, what a contact does before and after
 * that, when it disappears unaided, and how damage and speed reach it. Most tests place a copy of
 * the pie template high up with a chosen velocity, step the Stand's world, and count bursts and
 * live pies. The last two launch through the gun and the rocket launcher instead.
 */
#include <gtest/gtest.h>

#include "WeaponTestKit.h"
#include "engine/physics/Collision.h"
#include "game/weapons/rocketPusk.h"

using namespace weapons_test;

namespace {

// Bypasses the gun, so there is no start delay or ammunition to deal with. The velocity is set on
// the copy before the next step, so it moves from its first frame.
eng::GameObject* spawnPie(Stand& s, eng::Vec3 at, eng::Vec3 velocity) {
    eng::GameObject* p = s.world.Instantiate(s.pieTemplate, at, eng::Quat{});
    p->GetComponent<eng::Rigidbody>()->setVelocity(velocity);
    return p;
}

TEST(ProjectileTest, ArmsAtATenthOfASecondAndExplodesOnceWhenArmed) {
    Stand s;
    eng::GameObject* p = spawnPie(s, {0, 20, 0}, {});
    auto* rocket = p->GetComponent<BulletRocket>();
    s.step();  // its Start
    s.step(4);  // 5/60 s: not armed yet
    EXPECT_FALSE(rocket->armed());
    rocket->vzruv1();
    s.step();
    EXPECT_EQ(s.bursts(), 0);
    EXPECT_FALSE(p->destroyed());
    // Eight frames have now run, about 0.133 s, which is past the tenth of a second. The early
    // vzruv1() must have been dropped, not kept until arming.
    s.step(2);
    ASSERT_TRUE(rocket->armed());
    rocket->vzruv1();
    rocket->vzruv1();  // an enemy's hit in the same frame
    s.step();
    EXPECT_EQ(s.bursts(), 1);
    EXPECT_EQ(s.pies(), 0);
}

// The contact reaches both the pie's Bullet and its BulletRocket: one burst, not two.
TEST(ProjectileTest, ArmedPieHittingAWallMakesExactlyOneBurst) {
    Stand s;
    auto* wall = s.world.create("wall");
    wall->transform.localPosition = {0, 20, 4};
    // The near face is at z = 3.9, which a pie at 20 m/s reaches after about 0.19 s, when it is
    // already armed.
    wall->AddComponent<eng::BoxCollider>()->size = {4, 4, 0.2f};
    spawnPie(s, {0, 20, 0}, {0, 0, 20});
    s.seconds(0.5);
    EXPECT_EQ(s.bursts(), 1);
    EXPECT_EQ(s.pies(), 0);
    auto bursts = s.live("Burst");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(bursts[0]->transform.position().z, 3.8f, 0.2f);  // where it landed
}

TEST(ProjectileTest, ContactBeforeArmingLeavesThePieFlying) {
    Stand s;
    auto* plate = s.world.create("plate");
    plate->transform.localPosition = {0, 20, 0.3f};
    // The near face is at z = 0.25, about 0.025 s away at 10 m/s, so the contact falls well before
    // arming.
    plate->AddComponent<eng::BoxCollider>()->size = {4, 4, 0.1f};
    eng::GameObject* p = spawnPie(s, {0, 20, 0}, {0, 0, 10});
    s.step(3);  // touches within the first 0.1 s
    EXPECT_EQ(s.bursts(), 0);
    EXPECT_FALSE(p->destroyed());
    EXPECT_EQ(s.pies(), 1);
}

TEST(ProjectileTest, PieThatMeetsNothingIsGoneAfterItsLifetime) {
    Stand s;
    spawnPie(s, {0, 20, 0}, {0, 0, 5});
    // Checks half a second either side of the lifetime, so the test does not depend on the exact
    // frame of removal.
    s.seconds(BulletRocket::kLifetime - 0.5);
    EXPECT_EQ(s.pies(), 1);
    s.seconds(1.0);
    EXPECT_EQ(s.pies(), 0);
    EXPECT_EQ(s.bursts(), 0);  // it goes quietly
}

TEST(ProjectileTest, DamageOfTheShotReachesTheCopies) {
    Stand s;
    // Changed after the Stand is built, so the copy must receive the gun's present value when it
    // is fired.
    s.gun->shoot_damage = 35;
    ASSERT_TRUE(s.untilReady());
    s.gun->onPointerDownRaceButton();
    s.step();
    auto pies = s.live("Bullet");
    ASSERT_EQ(pies.size(), 1u);
    EXPECT_EQ(pies[0]->GetComponent<Bullet>()->damage, 35);
}

TEST(RocketLauncherTest, FireRequestLaunchesOneRocketAlongThePoint) {
    Stand s;
    auto* launcher = s.world.create("launcher")->AddComponent<rocketPusk>();
    eng::GameObject* point = s.world.create("rocketPoint");
    point->transform.localPosition = {5, 20, 0};
    // A yaw of 90 degrees turns forward from +Z to +X, so the launch speed must appear in v.x and
    // v.z must stay near zero.
    point->transform.localRotation = eng::Quat::euler({0, 90, 0});
    launcher->configure(s.pieTemplate, point, 200);  // 20 m/s for the 0.2 kg pie
    s.step(3);
    EXPECT_EQ(s.pies(), 0);
    launcher->shoot = true;
    // Three frames leave room for a repeated launch; the launcher must clear shoot itself and fire
    // just once.
    s.step(3);
    EXPECT_FALSE(launcher->shoot);
    auto rockets = s.live("Bullet");
    ASSERT_EQ(rockets.size(), 1u);
    eng::Vec3 v = rockets[0]->GetComponent<eng::Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, 20.0f, 0.5f);
    EXPECT_NEAR(v.z, 0.0f, 0.1f);
}

} // namespace
