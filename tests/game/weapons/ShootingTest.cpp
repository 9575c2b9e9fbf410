/*
 * Tests how the gun turns a held button into shots: the cooldown, the start delay, the pies taken
 * from the kitchen, the shotgun, a pause, and being switched off and on. A press fires nothing by
 * itself; the shot comes when a later frame updates the gun, so the tests press, step the Stand
 * and then read the pie count, the live pies and the sounds played. The Stand takes the starting
 * number of pies and the cooldown in seconds, and many tests call untilReady() first to get past
 * the start delay.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WeaponTestKit.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "tests/support/CaseName.h"

using namespace weapons_test;

namespace {

using testing_support::PrintTo;

// Frames from one shot to the next with the button held at 60 fps: the cooldown ends at the
// first frame that reaches it (single precision rounds 0.15 and 0.3 up past a frame), and the
// shot follows in the next frame's update.
struct RateCase {
    const char* name;
    float seconds;
    int frames;
};

class FireRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(FireRateTest, HeldButtonFiresEveryCooldownToTheNextFrame) {
    const RateCase& c = GetParam();
    // With 100 pies the supply cannot run out before the four shots that are measured.
    Stand s(100, c.seconds);
    s.gun->onPointerDownRaceButton();
    std::vector<int> shotFrames;
    int spent = 0;
    // The cap of 600 frames makes a gun that stops firing fail the check below instead of looping
    // forever.
    while (shotFrames.size() < 4 && s.frames < 600) {
        s.step();
        if (100 - s.kitchen->pirogi_count > spent) {
            // A drop in the kitchen's count marks a shot, and the frame in which it is seen is
            // recorded.
            spent = 100 - s.kitchen->pirogi_count;
            shotFrames.push_back(s.frames);
        }
    }
    ASSERT_EQ(shotFrames.size(), 4u);
    // Compares only the gaps between shots, since the first shot also includes the start delay.
    for (std::size_t i = 1; i < shotFrames.size(); ++i) EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], c.frames) << i;
}

// 0.5 s is 30 frames plus one for the update, so 31. 0.15 s is 9 frames, and one more for the
// rounding and one for the update make 11.
INSTANTIATE_TEST_SUITE_P(Rates, FireRateTest,
                         ::testing::Values(RateCase{"arcade_fast", 0.15f, 11}, RateCase{"arcade_normal", 0.3f, 20},
                                           RateCase{"office", 0.4f, 26}, RateCase{"half_second", 0.5f, 31}),
                         testing_support::ByName{});

TEST(ShootingTest, NothingIsFiredInTheFirstSecond) {
    Stand s;
    s.gun->onPointerDownRaceButton();
    while (s.pies() == 0 && s.frames < 200) s.step();
    // The first shot must come after one full second, but no more than three frames late.
    EXPECT_GT(s.frames * kFrame, 1.0);
    EXPECT_LT(s.frames * kFrame, 1.0 + 3 * kFrame);
    EXPECT_EQ(s.kitchen->pirogi_count, 9);
}

TEST(ShootingTest, ShotgunShotSpendsOnePieAndMakesSixBodies) {
    Stand s;
    s.gun->drob = true;
    ASSERT_TRUE(s.untilReady());
    s.gun->onPointerDownRaceButton();
    s.step();
    // Released after one frame, so the five frames that follow cannot add a second shot to the
    // count.
    s.gun->onPointerUpRaceButton();
    s.step(5);
    EXPECT_EQ(s.kitchen->pirogi_count, 9);
    auto pies = s.live("Bullet");
    ASSERT_EQ(pies.size(), 6u);
    for (auto* p : pies) {
        // All six leave the muzzle along its forward direction together.
        EXPECT_GT(p->GetComponent<eng::Rigidbody>()->velocity().z, 30.0f);
        EXPECT_NEAR(p->transform.position().x, pies[0]->transform.position().x, 1e-3f);
    }
}

TEST(ShootingTest, LastPieFiresOnceAndTheNextPressIsRefusedSilently) {
    Stand s(1, 0.15f);
    ASSERT_TRUE(s.untilReady());
    s.gun->onPointerDownRaceButton();
    // Long enough for many 0.15 s cooldowns, so a gun that ignored the empty kitchen would fire
    // again or take the count below zero.
    s.seconds(2.0);
    EXPECT_EQ(s.kitchen->pirogi_count, 0);
    EXPECT_EQ(s.pies(), 1);
    s.gun->onPointerUpRaceButton();
    s.gun->onPointerDownRaceButton();
    s.seconds(1.0);
    EXPECT_EQ(s.kitchen->pirogi_count, 0);
    EXPECT_EQ(s.pies(), 1);
    EXPECT_EQ(s.world.audio().timesPlayed("test_fire"), 1);
}

TEST(ShootingTest, PressAndReleaseWithinOneFrameFiresNothing) {
    Stand s;
    ASSERT_TRUE(s.untilReady());
    s.gun->onPointerDownRaceButton();
    // No frame runs between press and release, so the update never sees the button down and no pie
    // is spent.
    s.gun->onPointerUpRaceButton();
    s.step(3);
    EXPECT_EQ(s.pies(), 0);
    EXPECT_EQ(s.kitchen->pirogi_count, 10);
}

TEST(ShootingTest, HoldingFireThroughAPauseSpendsAtMostOnePie) {
    Stand s;
    ASSERT_TRUE(s.untilReady());
    s.world.time().timeScale = 0.0f;
    s.gun->onPointerDownRaceButton();
    // Frames go by but scaled time stands still, so a cooldown cannot end. One shot may be fired
    // at most, which is why the check accepts 9 or 10.
    s.step(600);
    EXPECT_GE(s.kitchen->pirogi_count, 9);
    s.world.time().timeScale = 1.0f;
    // Released before the next step, so the return of normal time must not let another shot
    // through.
    s.gun->onPointerUpRaceButton();
    s.step(60);
    EXPECT_GE(s.kitchen->pirogi_count, 9);
}

TEST(ShootingTest, ShotKicksFlashesAndPlaysItsSound) {
    Stand s;
    ASSERT_TRUE(s.untilReady());
    s.gun->onPointerDownRaceButton();
    s.step();
    s.gun->onPointerUpRaceButton();
    EXPECT_TRUE(s.flash->activeSelf());
    EXPECT_GT(s.pivot->transform.forward().y, 0.01f);  // the view kicks up
    EXPECT_EQ(s.gun->anim_player->currentState(), Shooting::kShootingState);
    EXPECT_EQ(s.world.audio().timesPlayed("test_fire"), 1);
    // Long enough for both the flash and the kick to finish, so the view must be level again.
    s.seconds(0.2);
    EXPECT_FALSE(s.flash->activeSelf());
    EXPECT_NEAR(s.pivot->transform.forward().y, 0.0f, 1e-5f);
}

TEST(ShootingTest, WithoutTheKitchenNothingIsFiredAndTheFaultIsSaidOnce) {
    eng::Log::clear();
    Stand s;
    s.world.Destroy(s.kitchen->gameObject());
    // The step lets the destruction finish, so that the instance is null before the button is
    // pressed.
    s.step();
    ASSERT_EQ(Pirozhok::instance, nullptr);
    s.gun->onPointerDownRaceButton();
    // Outlasts the start delay by a second, so the gun meets the missing kitchen on many frames,
    // yet the message may appear only once.
    s.seconds(2.0);
    EXPECT_EQ(s.pies(), 0);
    EXPECT_EQ(eng::Log::count("Pirozhok"), 1);
}

// Stepping out in the middle of a cooldown or a flash, and coming back.
TEST(ShootingTest, ComingBackMidCooldownIsReadyAfterTheStartDelayWithTheFlashOut) {
    Stand s(10, 0.4f);
    ASSERT_TRUE(s.untilReady());
    s.gun->onPointerDownRaceButton();
    s.step();
    ASSERT_EQ(s.kitchen->pirogi_count, 9);
    ASSERT_TRUE(s.flash->activeSelf());
    s.body->SetActive(false);  // out of the defence mode in the middle of the cooldown
    EXPECT_FALSE(s.gun->pressShootButton);
    s.seconds(2.0);
    // No frame runs before the checks that follow, so the leftovers of the cut-short shot must be
    // cleared by the switching itself.
    s.body->SetActive(true);
    EXPECT_FALSE(s.flash->activeSelf());
    EXPECT_FALSE(s.gun->shoot);
    EXPECT_NEAR(s.pivot->transform.forward().y, 0.0f, 1e-5f);  // the cut-short kick undone
    s.gun->onPointerDownRaceButton();
    // Ends at 0.9 s, inside the one-second delay, and the next wait reaches 1.1 s. That allows one
    // shot but not a second, which needs another 0.4 s.
    s.seconds(0.9);
    EXPECT_EQ(s.kitchen->pirogi_count, 9);  // the start delay again
    s.seconds(0.2);
    EXPECT_EQ(s.kitchen->pirogi_count, 8);
}

TEST(ShootingTest, ArcadeWeaponFiresWithoutTheKitchen) {
    // The kitchen starts with no pies, so a weapon that depended on it could not fire here.
    Stand s(0);
    auto* arcade = s.body->AddComponent<ShootScriptMod>();
    arcade->bullet = s.pieTemplate;
    arcade->scorostrlenost = 0.3f;
    arcade->point = s.muzzle;
    arcade->pistol = true;
    arcade->SpeedAim = 400;
    arcade->aud = s.gun->aud;
    arcade->anim_player = s.gun->anim_player;
    s.gun->pistol = false;
    s.step();
    arcade->onPointerDownRaceButton();
    // 126 frames in all: the first shot follows the 60 of the delay and three more follow at 20
    // frames each. The 6 spare frames absorb small delays but are too few for a fifth shot.
    s.step(60 + 3 * 20 + 6);  // the start delay and three cooldowns of 20 frames
    EXPECT_EQ(s.pies(), 4);
}

} // namespace
