/*
 * Drives the attacker and pick-up spawners through a simulated arena and checks what they leave
 * behind after a given stretch of game time. Arena supplies the world, the player and the clock,
 * and addSpawner returns with the first attacker and the first batch of pick-ups already placed,
 * where the settings allow them. Attackers are then paced by spawnTimer and capped by maxCount,
 * which climbs by one each seven seconds, while pick-ups are replaced in batches once a minute.
 * Tests that need exact random results queue the draws before the call that uses them. The last
 * two tests cover PelkoKTspawner, which reveals a fixed list one by one.
 */
#include <gtest/gtest.h>

#include <set>

#include "ArcadeTestKit.h"
#include "game/arcade/PelkoKTspawner.h"
#include "tests/support/CaseName.h"

using arcade_test::Arena;

namespace {

using testing_support::PrintTo;

// The cap is inclusive: a maxCount of 0 still lets one attacker in, and N lets in N + 1. Here the
// second has to wait for the ramp to lift maxCount to 1 at 7 s, and 6.0 + 2.5 = 8.5 s leaves room
// for the next one-second attempt after that.
TEST(SpawnerPelkosTest, WithMaxCountZeroOneComesAtOnce) {
    Arena a;
    SpawnerPelkos* s = a.addSpawner({{0, 0, 0}}, 0, 1.0f);
    EXPECT_EQ(a.attackers(), 1u);
    a.seconds(6.0);
    EXPECT_EQ(a.attackers(), 1u) << "a second came before the ramp or a kill";
    EXPECT_EQ(s->x, 1);
    a.seconds(2.5);  // the ramp's first step at 7 s, then the next attempt
    EXPECT_EQ(s->maxCount, 1);
    EXPECT_EQ(a.attackers(), 2u);
}

// A hit frees the place at once, but the attacker's object lingers while it dies. The replacement
// therefore arrives within the next one-second attempt and two objects are counted, although one
// of them no longer holds a place under the cap.
TEST(SpawnerPelkosTest, AKillMakesRoomForTheNext) {
    Arena a;
    SpawnerPelkos* s = a.addSpawner({{0, 0, 0}}, 0, 1.0f);
    a.seconds(2.0);
    newAI* first = a.world.findObjectOfType<newAI>();
    ASSERT_NE(first, nullptr);
    eng::GameObject* pie = a.pie();
    a.step();
    first->OnTriggerEnter(pie->GetComponent<eng::Collider>());
    EXPECT_EQ(s->x, 0);
    a.seconds(1.1);
    EXPECT_EQ(s->x, 1);
    EXPECT_EQ(a.attackers(), 2u);  // the dying one is still there for its last seconds
}

// One step each 7 s gives nine steps by 69.9 s (the ninth at 63 s) and the tenth at 70 s. The
// spawnTimer of 100 s keeps further spawn attempts out of the measured time.
TEST(SpawnerPelkosTest, TheRampAddsTenInSeventySeconds) {
    Arena a;
    SpawnerPelkos* s = a.addSpawner({{0, 0, 0}}, 0, 100.0f);
    a.seconds(69.9);
    EXPECT_EQ(s->maxCount, 9);
    a.seconds(0.2);
    EXPECT_EQ(s->maxCount, 10);
}

TEST(SpawnerPelkosTest, TheCapHoldsQuietly) {
    Arena a;
    // With maxCount 2 the inclusive cap fills at three attackers, and 3 s is too short for the
    // ramp to raise it.
    SpawnerPelkos* s = a.addSpawner({{0, 0, 0}, {5, 0, 0}}, 2, 0.0f);
    // Cleared after the set-up, so the count below covers just the running time, in which attempts
    // at a full cap must not write to the log.
    eng::Log::clear();
    a.seconds(3.0);
    EXPECT_EQ(s->x, 3);
    EXPECT_EQ(a.attackers(), 3u);
    EXPECT_EQ(eng::Log::count("SpawnerPelkos"), 0);
}

TEST(SpawnerPelkosTest, AttackersStartAtTheTaggedPoints) {
    Arena a;
    const std::vector<eng::Vec3> points{{10, 0, 0}, {-10, 0, 3}};
    // maxCount 5 admits six attackers: one at once and five more at 0.1 s intervals, which fits
    // well within the second waited below.
    SpawnerPelkos* s = a.addSpawner(points, 5, 0.1f);
    a.seconds(1.0);
    EXPECT_EQ(s->ponts.size(), 2u);
    ASSERT_EQ(a.attackers(), 6u);
    for (newAI* ai : a.world.findObjectsOfType<newAI>()) {
        const eng::Vec3 at = ai->transform().position();
        EXPECT_TRUE(at == points[0] || at == points[1]) << at.x << " " << at.z;
    }
}

TEST(SpawnerPelkosTest, SpawningGoesOnAfterThePlayersDeath) {
    Arena a;
    SpawnerPelkos* s = a.addSpawner({{0, 0, 0}}, 0, 0.5f);
    a.hp->hpMinus(1.0f);
    ASSERT_FALSE(a.player->activeInHierarchy());
    // Fifteen seconds pass the ramp steps at 7 s and 14 s, so maxCount reaches 2 and the inclusive
    // cap admits three attackers. A spawner that stopped with the player would stay at one.
    a.seconds(15.0);
    EXPECT_EQ(s->maxCount, 2);
    EXPECT_EQ(a.attackers(), 3u);
}

// One way to leave the spawner without something it needs. The function pointer takes a lambda
// without captures and is run before the first step; field is the name expected in the log line.
struct EmptyCase {
    const char* name;
    void (*empty)(Arena&, SpawnerPelkos&);
    const char* field;
};

class EmptyList : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyList, SkipsTheSpawnWithOneLine) {
    const EmptyCase& c = GetParam();
    Arena a;
    eng::GameObject* bonus = a.bonusTemplate("heal", true, false, false, false);
    // Built by hand rather than through addSpawner, which returns with spawning already begun.
    // Here the case must remove its part before the spawner runs for the first time.
    auto* s = a.world.create("spawner")->AddComponent<SpawnerPelkos>();
    s->pelkoTemplate = a.pelkoTemplate;
    s->bonysy.emplace_back(bonus);
    s->spawnTimer = 0.0f;
    eng::GameObject* point = a.world.create("point");
    point->tag = std::string(arcade::kPointTag);
    c.empty(a, *s);
    eng::Log::clear();
    // With a spawnTimer of 0 attempts keep coming, and 61 s also passes the minute mark of the
    // next batch. A count of exactly 1 shows that the line is not repeated.
    a.seconds(61.0);
    EXPECT_EQ(eng::Log::count(std::string(c.field) + " is missing"), 1);
    // Missing pick-ups do not hold back attackers, so the absence of attackers is checked just for
    // the other two cases. The next check mirrors this: a missing attacker template does not hold
    // back pick-ups, while missing points stop both.
    if (std::string(c.field) != "bonysy") {
        EXPECT_EQ(a.attackers(), 0u);
        EXPECT_EQ(s->x, 0);
    }
    if (std::string(c.field) != "pelkoTemplate") {
        EXPECT_TRUE(a.live(arcade::kBonusTag).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, EmptyList,
    ::testing::Values(EmptyCase{"no_points", [](Arena& a, SpawnerPelkos&) { a.world.Destroy(a.world.find("point")); }, "ponts"},
                      EmptyCase{"no_bonuses", [](Arena&, SpawnerPelkos& s) { s.bonysy.clear(); }, "bonysy"},
                      EmptyCase{"no_attacker", [](Arena&, SpawnerPelkos& s) { s.pelkoTemplate = nullptr; },
                                "pelkoTemplate"}),
    testing_support::ByName{});

// A batch's first pick-up: bonus 0 at point 0, then the offset drawn.
struct OffsetCase {
    const char* name;
    // The raw value handed to the random source; it may lie outside the range the spawner asks
    // for.
    int queued;
    // The shift along x expected after the draw is held within -15 to 14.
    int offset;
};

class Offset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(Offset, MovesAlongWorldXOnly) {
    const OffsetCase& c = GetParam();
    Arena a;
    eng::GameObject* bonus = a.bonusTemplate("heal", true, false, false, false);
    // A maxCount of -100 keeps attackers out, so none of them can use up the queued draws.
    SpawnerPelkos* s = a.addSpawner({{100, 2, 7}}, -100, 100.0f, {bonus});
    // The order matters: the first draw picks the template, the second the point and the third the
    // offset. A queued 15 is held to 14, which puts the pick-up at x = 100 + 14 = 114 with y and z
    // unchanged.
    a.world.random().queueInt(0);
    a.world.random().queueInt(0);
    a.world.random().queueInt(c.queued);
    s->spawnBonus();
    auto copies = a.live(arcade::kBonusTag);
    // The batch laid out by addSpawner has been replaced, not added to, so a single batch is
    // counted.
    ASSERT_EQ(copies.size(), static_cast<std::size_t>(SpawnerPelkos::kBonusBatch));
    EXPECT_EQ(copies.front()->transform.position(), (eng::Vec3{100.0f + static_cast<float>(c.offset), 2, 7}));
}

// A queued draw is held within the range asked for, so the ends show what was asked.
INSTANTIATE_TEST_SUITE_P(Draws, Offset,
                         ::testing::Values(OffsetCase{"lowest", -15, -15}, OffsetCase{"highest", 14, 14},
                                           OffsetCase{"never_plus_fifteen", 15, 14},
                                           OffsetCase{"never_below_minus_fifteen", -16, -15}),
                         testing_support::ByName{});

TEST(SpawnerPelkosTest, EveryOffsetIsAWholeUnitWithinRange) {
    Arena a;
    eng::GameObject* bonus = a.bonusTemplate("heal", true, false, false, false);
    // The point lies at x = 0, so the x read back below is the offset itself. Eight batches of 25
    // give 200 samples.
    SpawnerPelkos* s = a.addSpawner({{0, 1, 2}}, -100, 100.0f, {bonus});
    for (int batch = 0; batch < 8; ++batch) {
        s->spawnBonus();
        a.step();
        for (eng::GameObject* o : a.live(arcade::kBonusTag)) {
            const eng::Vec3 at = o->transform.position();
            EXPECT_GE(at.x, -15.0f);
            EXPECT_LE(at.x, 14.0f);
            // The cast to int drops any fraction, so equality holds just for whole numbers.
            EXPECT_EQ(at.x, static_cast<float>(static_cast<int>(at.x)));
            EXPECT_EQ(at.y, 1.0f);
            EXPECT_EQ(at.z, 2.0f);
        }
    }
}

TEST(SpawnerPelkosTest, EachMinuteBringsTwentyFiveFreshPickUpsAndKeepsTheTemplates) {
    Arena a;
    eng::GameObject* heal = a.bonusTemplate("heal", true, false, false, false);
    eng::GameObject* shield = a.bonusTemplate("shield", false, false, false, true);
    a.addSpawner({{0, 0, 0}, {30, 0, 0}, {-30, 0, 30}}, -100, 100.0f, {heal, shield});
    auto first = a.live(arcade::kBonusTag);
    ASSERT_EQ(first.size(), 25u);
    // Weak references are kept because the raw pointers in first must not be followed once the
    // batch is replaced; a Ref reads as null after its object is gone.
    std::vector<eng::Ref<eng::GameObject>> firstBatch(first.begin(), first.end());
    // Four picked up leaves 25 - 4 = 21, and the gap must stay open until the minute is over
    // instead of being refilled early.
    for (int i = 0; i < 4; ++i) a.touch(first[static_cast<std::size_t>(i)]->GetComponent<BonusScript>());
    a.seconds(30.0);
    EXPECT_EQ(a.live(arcade::kBonusTag).size(), 21u);
    a.seconds(30.1);
    EXPECT_EQ(a.live(arcade::kBonusTag).size(), 25u);
    for (auto& old : firstBatch) EXPECT_EQ(old.get(), nullptr) << "a pick-up of the first batch stayed";
    for (eng::GameObject* t : {heal, shield}) {
        EXPECT_FALSE(t->destroyed());
        EXPECT_FALSE(t->activeSelf());
    }
    // A further minute ends at 25 again, so pick-ups nobody took do not pile up.
    a.seconds(60.0);
    EXPECT_EQ(a.live(arcade::kBonusTag).size(), 25u);
}

TEST(PelkoKTspawnerTest, ShowsEachInTurnWithABurst) {
    Arena a;
    eng::GameObject* burst = a.hidden("vzryv");
    // Copies carry the template's tag, which lets live() find them; the template itself is hidden
    // and is not counted.
    burst->tag = "Burst";
    std::vector<eng::GameObject*> pelkos;
    auto* kt = a.world.create("kt")->AddComponent<PelkoKTspawner>();
    for (int i = 0; i < 3; ++i) {
        pelkos.push_back(a.hidden("pelkos" + std::to_string(i)));
        pelkos.back()->transform.localPosition = {static_cast<float>(i), 0, 0};
        kt->pelkos.emplace_back(pelkos.back());
    }
    kt->vzryv = burst;
    // Set before the first step. With 2 s per turn the three objects appear at about 2, 4 and 6 s,
    // so the checks fall at 1.9, 2.1 and 6.1 s.
    kt->timer = 2.0f;
    a.step();
    a.seconds(1.9);
    EXPECT_FALSE(pelkos[0]->activeSelf());
    a.seconds(0.2);
    EXPECT_TRUE(pelkos[0]->activeSelf());
    EXPECT_FALSE(pelkos[1]->activeSelf());
    ASSERT_EQ(a.live("Burst").size(), 1u);
    EXPECT_EQ(a.live("Burst")[0]->transform.position(), pelkos[0]->transform.position());
    a.seconds(4.0);
    for (eng::GameObject* p : pelkos) EXPECT_TRUE(p->activeSelf());
    EXPECT_EQ(kt->next(), 3);
    // Ten seconds past the end of the list add no fourth burst: the turns stop when next() equals
    // the list's size.
    a.seconds(10.0);
    EXPECT_EQ(a.live("Burst").size(), 3u);
}

TEST(PelkoKTspawnerTest, AnEmptyListIsOneLine) {
    Arena a;
    // At 0.1 s per turn, 3 s would hold about thirty turns, yet the missing list is reported once.
    a.world.create("kt")->AddComponent<PelkoKTspawner>()->timer = 0.1f;
    eng::Log::clear();
    a.seconds(3.0);
    EXPECT_EQ(eng::Log::count("pelkos is missing"), 1);
}

} // namespace
