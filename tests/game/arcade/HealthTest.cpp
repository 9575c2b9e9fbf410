/*
 * Checks the health bar: how bites add up to a death, what the death sets off, how healing is
 * capped and how long the flashes show. Health is the fill of the bar's image, from 0 to 1, so a
 * test sets the fill directly to choose its starting point. Bites and heals take effect at once,
 * but tests step a frame before they look for the death scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ArcadeTestKit.h"
#include "tests/support/CaseName.h"

using arcade_test::Arena;

namespace {

struct BiteCase {
    const char* name;
    float damage;
    // Five bites of 0.2f leave a sliver above zero through rounding, so a sixth is needed; ten of
    // 0.1f do reach zero.
    int bites;  // counted in single precision: the bar's float arithmetic decides them
};
using testing_support::PrintTo;

class BitesToDeath : public ::testing::TestWithParam<BiteCase> {};

TEST_P(BitesToDeath, FromFullHealth) {
    const BiteCase& c = GetParam();
    Arena a;
    a.step();
    ASSERT_EQ(a.hp->health(), 1.0f);
    int bites = 0;
    // The limit of 100 stops the loop if death never comes. While the player is alive the bar must
    // be above zero, so an empty bar and death have to arrive together.
    while (!a.hp->dead() && bites < 100) {
        EXPECT_GT(a.hp->health(), 0.0f) << "alive at zero after " << bites << " bites";
        a.hp->hpMinus(c.damage);
        ++bites;
    }
    EXPECT_EQ(bites, c.bites);
    EXPECT_EQ(a.hp->health(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Damages, BitesToDeath,
                         ::testing::Values(BiteCase{"fifth", 0.2f, 6}, BiteCase{"tenth", 0.1f, 10},
                                           BiteCase{"three_twentieths", 0.15f, 7}),
                         testing_support::ByName{});

struct LastBiteCase {
    const char* name;
    float health;
    float damage;
    bool dies;
};

class LastBite : public ::testing::TestWithParam<LastBiteCase> {};

TEST_P(LastBite, KillsOnlyWhenTheBarEmpties) {
    const LastBiteCase& c = GetParam();
    Arena a;
    a.step();
    // Starting near the end lets one bite decide: 0.05 - 0.1 would go below zero and is held at 0,
    // while 0.05 - 0.04 leaves about 0.01.
    a.bar->setFillAmount(c.health);
    a.hp->hpMinus(c.damage);
    a.step();
    EXPECT_EQ(a.hp->dead(), c.dies);
    EXPECT_EQ(a.player->activeSelf(), !c.dies);
    EXPECT_EQ(a.live("DeathScene").size(), c.dies ? 1u : 0u);
    if (c.dies) {
        EXPECT_EQ(a.hp->health(), 0.0f);
    } else {
        EXPECT_GT(a.hp->health(), 0.0f);
    }
}

// nextafter gives the largest float below 0.05, so that bite leaves the smallest remainder the
// subtraction can. Even this must keep the player alive, which rules out a tolerance around zero.
INSTANTIATE_TEST_SUITE_P(
    Bites, LastBite,
    ::testing::Values(LastBiteCase{"through_zero", 0.05f, 0.1f, true}, LastBiteCase{"exactly_to_zero", 0.05f, 0.05f, true},
                      LastBiteCase{"leaving_a_little", 0.05f, 0.04f, false},
                      LastBiteCase{"leaving_the_least", 0.05f, std::nextafter(0.05f, 0.0f), false}),
    testing_support::ByName{});

TEST(HpBarTest, DeathSceneAppearsOnceAtItsMarker) {
    Arena a;
    a.step();
    a.hp->hpMinus(2.0f);
    // The first bite has already killed. Neither another bite nor a direct call to death() may
    // spawn a second scene.
    a.hp->hpMinus(0.5f);
    a.hp->death();
    a.step();
    auto scenes = a.live("DeathScene");
    ASSERT_EQ(scenes.size(), 1u);
    const eng::Vec3 at = scenes[0]->transform.position();
    EXPECT_EQ(at, a.deathPoint->transform.position());
    EXPECT_FALSE(a.player->activeSelf());
}

TEST(HpBarTest, HealingStopsAtFull) {
    Arena a;
    a.step();
    a.bar->setFillAmount(0.2f);
    a.hp->addHP();
    EXPECT_FLOAT_EQ(a.hp->health(), 0.7f);
    // 0.7 + 0.5 would be 1.2; the bar has to stop at exactly 1.0.
    a.hp->addHP();
    EXPECT_EQ(a.hp->health(), 1.0f);
}

struct FlashCase {
    const char* name;
    void (*act)(HpBar&);
    // A pointer to member, because the arena it is read from is not built until the test runs.
    eng::GameObject* Arena::*flash;
};

class Flash : public ::testing::TestWithParam<FlashCase> {};

TEST_P(Flash, ShowsForHalfASecond) {
    const FlashCase& c = GetParam();
    Arena a;
    a.step();
    // Half full leaves room both to lose and to gain health.
    a.bar->setFillAmount(0.5f);
    c.act(*a.hp);
    eng::GameObject* flash = a.*c.flash;
    EXPECT_TRUE(flash->activeSelf());
    // 24 frames, one short of half a second; the two frames after that take it one past.
    a.seconds(0.48);
    EXPECT_TRUE(flash->activeSelf());
    a.seconds(0.04);
    EXPECT_FALSE(flash->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Flashes, Flash,
    ::testing::Values(FlashCase{"damage", [](HpBar& h) { h.hpMinus(0.1f); }, &Arena::damageFlash},
                      FlashCase{"healing", [](HpBar& h) { h.addHP(); }, &Arena::healFlash}),
    testing_support::ByName{});

} // namespace
