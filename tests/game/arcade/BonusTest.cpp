/*
 * Checks what pick-ups do to the player, the gun and the shield, and how the timed effects end. A
 * test makes a started pick-up and touches it with the player's collider, which applies the
 * effects, starts the matching countdowns and removes the pick-up. It then steps past the end of
 * the countdown and looks at what is left. A countdown takes 101 steps of 0.1 s, about 10.1 s, so
 * waits of 10.2 s or more reach past it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ArcadeTestKit.h"
#include "tests/support/CaseName.h"

using arcade_test::Arena;

namespace {

using testing_support::PrintTo;

// For sums such as 0.3 + 0.5, which need not equal 0.8f exactly. It returns a bool because the
// case lambdas do too.
bool near(float a, float b) { return std::abs(a - b) < 1e-6f; }

// One countdown step of 0.1 s is five frames.
constexpr int kStepFrames = 5;

// The indicator's visibility: 1 while its countdown runs and 0 otherwise.
float alphaOf(const TimerBonus* t) { return t->GetComponent<eng::CanvasGroup>()->alpha; }
bool bigPies(const Arena& a) { return a.gun->bullet.get() == a.bigPie; }

TEST(TimerBonusTest, ABonusLasts101Steps) {
    Arena a;
    a.step();
    a.touch(a.pickUp(false, false, true, false));
    ASSERT_TRUE(bigPies(a));
    EXPECT_EQ(alphaOf(a.sizeTimer), 1.0f);
    int steps = 0;
    // The limit of 200 makes a bonus that never ends fail the count below instead of looping
    // forever.
    while (bigPies(a) && steps < 200) {
        a.step(kStepFrames);
        ++steps;
    }
    EXPECT_EQ(steps, 101);
    EXPECT_EQ(a.gun->bullet.get(), a.smallPie);
    EXPECT_EQ(alphaOf(a.sizeTimer), 0.0f);
    EXPECT_EQ(a.sizeTimer->timer->fillAmount(), 0.0f);
    EXPECT_FALSE(a.sizeTimer->timerOver);
}

TEST(TimerBonusTest, ASecondPickUpStartsTheCountdownAgainFromFull) {
    Arena a;
    a.step();
    a.touch(a.pickUp(false, false, true, false));
    // Fifty steps, so about half of the fill is gone before the second pick-up.
    a.seconds(5.0);
    ASSERT_TRUE(bigPies(a));
    EXPECT_LT(a.sizeTimer->timer->fillAmount(), 0.6f);
    a.touch(a.pickUp(false, false, true, false));
    EXPECT_EQ(a.sizeTimer->timer->fillAmount(), 1.0f);
    // The first countdown would have run out about 51 steps into this wait. The bonus has to
    // outlast that and end on step 101 of the second.
    a.step(100 * kStepFrames);
    EXPECT_TRUE(bigPies(a)) << "the first countdown's end still undid the bonus";
    a.step(kStepFrames);
    EXPECT_FALSE(bigPies(a));
}

TEST(TimerBonusTest, EachIndicatorCountsDownAlone) {
    Arena a;
    a.step();
    a.touch(a.pickUp(false, false, true, false));
    a.seconds(5.0);
    a.touch(a.pickUp(false, false, false, true));
    // The big pies are now about 10.3 s old and over, while the shield is 5.3 s old and still up.
    // The next five seconds take the shield past its own end.
    a.seconds(5.3);
    EXPECT_FALSE(bigPies(a));
    EXPECT_TRUE(a.shield->activeSelf()) << "the big pies' end took the shield too";
    EXPECT_EQ(alphaOf(a.shieldTimer), 1.0f);
    a.seconds(5.0);
    EXPECT_FALSE(a.shield->activeSelf());
}

TEST(TimerBonusTest, ACountdownThatWouldNeverEndUsesTheUsualStep) {
    Arena a;
    // Set before the first step, so the countdown never runs with a usable value.
    a.sizeTimer->speedTime = 0.0f;
    a.step();
    // Cleared after the start-up frame, so the one message counted below belongs to the pick-up.
    eng::Log::clear();
    a.touch(a.pickUp(false, false, true, false));
    a.seconds(10.3);
    EXPECT_FALSE(bigPies(a));
    EXPECT_EQ(eng::Log::count("speedTime"), 1);
}

class RateBonus : public ::testing::TestWithParam<float> {};

// The bonus does not put back the rate it found: a gun set to 0.05 or 0.8 comes out at 0.3 just
// the same. The animation speed is doubled for as long as the bonus lasts.
TEST_P(RateBonus, AlwaysEndsAtThreeTenths) {
    Arena a;
    a.gun->scorostrlenost = GetParam();
    a.step();
    a.touch(a.pickUp(false, true, false, false));
    EXPECT_EQ(a.gun->scorostrlenost, 0.15f);
    EXPECT_EQ(a.gunAnim->speed, 2.0f);
    a.seconds(10.2);
    EXPECT_EQ(a.gun->scorostrlenost, 0.3f);
    EXPECT_EQ(a.gunAnim->speed, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(EditorRates, RateBonus, ::testing::Values(0.05f, 0.3f, 0.8f));

// A pick-up's effect while it lasts, and what is left once its countdown has ended.
struct EffectCase {
    const char* name;
    bool health, scor, bigpir, shit;
    // Checked one frame after the touch; the next one is checked 10.2 s later. Both are
    // captureless lambdas, so they convert to plain function pointers and see nothing but the
    // arena passed in.
    bool (*on)(const Arena&);
    bool (*after)(const Arena&);
    TimerBonus* Arena::*indicator;  // null: the effect has no countdown
};

class Effect : public ::testing::TestWithParam<EffectCase> {};

TEST_P(Effect, TakesHoldAndIsUndone) {
    const EffectCase& c = GetParam();
    Arena a;
    a.step();
    // Low enough that a heal of 0.5 ends at 0.8, short of the cap at 1.0 that would hide its size.
    a.bar->setFillAmount(0.3f);
    BonusScript* b = a.pickUp(c.health, c.scor, c.bigpir, c.shit);
    a.touch(b);
    // The pick-up is gone after this frame, so its pointer must not be used from here on.
    a.step();
    EXPECT_TRUE(c.on(a));
    EXPECT_TRUE(a.live(arcade::kBonusTag).empty()) << "the pick-up stayed";
    // Checks all three indicators, so an effect that lights a wrong one fails. A null indicator
    // matches none of them, and all three must then stay at 0.
    for (TimerBonus* Arena::*t : {&Arena::sizeTimer, &Arena::speedTimer, &Arena::shieldTimer})
        EXPECT_EQ(alphaOf(a.*t), t == c.indicator ? 1.0f : 0.0f);
    a.seconds(10.2);
    EXPECT_TRUE(c.after(a));
    if (c.indicator) {
        EXPECT_EQ(alphaOf(a.*c.indicator), 0.0f);
    }
}

// Healing is permanent, so its two checks are the same. The rate of fire ends at 0.3 although the
// arena's gun starts at 0.5.
INSTANTIATE_TEST_SUITE_P(
    PickUps, Effect,
    ::testing::Values(
        EffectCase{"health", true, false, false, false, [](const Arena& a) { return near(a.hp->health(), 0.8f); },
                   [](const Arena& a) { return near(a.hp->health(), 0.8f); }, nullptr},
        EffectCase{"rate_of_fire", false, true, false, false,
                   [](const Arena& a) { return a.gun->scorostrlenost == 0.15f && a.gunAnim->speed == 2.0f; },
                   [](const Arena& a) { return a.gun->scorostrlenost == 0.3f && a.gunAnim->speed == 1.0f; },
                   &Arena::speedTimer},
        EffectCase{"big_pies", false, false, true, false, [](const Arena& a) { return bigPies(a); },
                   [](const Arena& a) { return a.gun->bullet.get() == a.smallPie; }, &Arena::sizeTimer},
        EffectCase{"shield", false, false, false, true, [](const Arena& a) { return a.shield->activeSelf(); },
                   [](const Arena& a) { return !a.shield->activeSelf(); }, &Arena::shieldTimer}),
    testing_support::ByName{});

// The effects are independent, so one flag must not shut out the next: a single touch heals,
// speeds up the gun, swaps the pie and raises the shield.
TEST(BonusScriptTest, APickUpWithSeveralFlagsGivesThemAll) {
    Arena a;
    a.step();
    a.bar->setFillAmount(0.3f);
    a.touch(a.pickUp(true, true, true, true));
    EXPECT_FLOAT_EQ(a.hp->health(), 0.8f);
    EXPECT_EQ(a.gun->scorostrlenost, 0.15f);
    EXPECT_TRUE(bigPies(a));
    EXPECT_TRUE(a.shield->activeSelf());
}

TEST(BonusScriptTest, APickUpWithNoFlagIsJustRemoved) {
    Arena a;
    a.step();
    a.bar->setFillAmount(0.3f);
    // Cleared just before the pick-up is made, so a message about the missing effect would be
    // caught.
    eng::Log::clear();
    a.touch(a.pickUp(false, false, false, false));
    a.step();
    EXPECT_TRUE(a.live(arcade::kBonusTag).empty());
    EXPECT_EQ(a.hp->health(), 0.3f);
    EXPECT_EQ(a.gun->bullet.get(), a.smallPie);
    EXPECT_FALSE(a.shield->activeSelf());
    EXPECT_FALSE(a.healFlash->activeSelf());
    EXPECT_TRUE(eng::Log::lines().empty());
}

TEST(BonusScriptTest, OnlyThePlayerTakesIt) {
    Arena a;
    a.step();
    BonusScript* b = a.pickUp(false, false, true, false);
    eng::GameObject* pie = a.pie();
    a.step();
    // A pie's collider in place of the player's: the pick-up must stay and give nothing.
    b->OnTriggerEnter(pie->GetComponent<eng::Collider>());
    a.step();
    EXPECT_EQ(a.live(arcade::kBonusTag).size(), 1u);
    EXPECT_FALSE(bigPies(a));
}

TEST(BonusScriptTest, TakenOnceThoughTouchedTwiceInAStep) {
    Arena a;
    a.step();
    BonusScript* b = a.pickUp(true, false, false, false);
    a.bar->setFillAmount(0.1f);
    a.touch(b);
    // No frame runs between the two touches, so the pick-up itself has to remember that it was
    // taken. One heal gives 0.1 + 0.5 = 0.6; a second would fill the bar to 1.0.
    a.touch(b);
    EXPECT_FLOAT_EQ(a.hp->health(), 0.6f);
}

TEST(BonusScriptTest, WalkingIntoItTakesIt) {
    Arena a;
    a.step();
    // The contact here comes from physics rather than from touch(), which also covers the
    // colliders and the trigger set-up.
    a.pickUp(false, false, false, true, {5, 0, 0});
    a.player->transform.localPosition = {5, 0, 0};
    a.step(3);
    EXPECT_TRUE(a.shield->activeSelf());
    EXPECT_TRUE(a.live(arcade::kBonusTag).empty());
}

} // namespace
