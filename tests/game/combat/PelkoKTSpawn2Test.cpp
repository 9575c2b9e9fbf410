// The spawner of an attack: how many attackers it sends and when.
#include <gtest/gtest.h>

#include "tests/game/combat/YardRig.h"
#include "tests/support/CaseName.h"

using yard_test::kSpawnEvery;
using yard_test::Yard;

namespace {

struct SendCase {
    const char* name;
    int count;
    // Differs from the count only for zero and negative counts, where one attacker is still
    // expected.
    int sent;
};
using testing_support::PrintTo;

class Sending : public ::testing::TestWithParam<SendCase> {};

TEST_P(Sending, SendsTheCountOneAtEachStepAndAtLeastOne) {
    const SendCase& c = GetParam();
    Yard yard;
    yard.frames(1);
    eng::GameObject* copy = yard.world.Instantiate(yard.spawnerTemplate, {5.0f, 0.0f, 7.0f}, eng::Quat{});
    // Read without stepping a frame: the copy must already have made itself the instance, as the
    // next checks confirm, because the count is handed to it at once.
    PelkoKTSpawn2* sender = PelkoKTSpawn2::instance;
    ASSERT_NE(sender, nullptr);
    ASSERT_EQ(sender->gameObject(), copy);
    sender->counts(c.count);
    // The count is stored as given, so 0 and -3 stay in maxSpawn even though one attacker is sent.
    EXPECT_EQ(sender->maxSpawn, c.count);

    const double from = yard.world.time().time;
    // Waits up to a time measured from the start, so rounding to whole frames does not add up over
    // the steps. The third attacker, for one, is checked at 5.95 s and at 6.05 s.
    auto until = [&](double t) { yard.seconds(from + t - yard.world.time().time); };
    for (int k = 1; k <= c.sent; ++k) {
        until(k * kSpawnEvery - 0.05);
        EXPECT_EQ(static_cast<int>(yard.attackers().size()), k - 1) << "just before attacker " << k;
        until(k * kSpawnEvery + 0.05);
        EXPECT_EQ(static_cast<int>(yard.attackers().size()), k) << "just after attacker " << k;
    }
    yard.seconds(10 * kSpawnEvery);
    EXPECT_EQ(static_cast<int>(yard.attackers().size()), c.sent);
    EXPECT_EQ(sender->x, c.sent);
    for (AI* ai : yard.attackers()) EXPECT_EQ(ai->transform().position(), (eng::Vec3{5.0f, 0.0f, 7.0f}));
}

INSTANTIATE_TEST_SUITE_P(Counts, Sending,
                         ::testing::Values(SendCase{"seven", 7, 7}, SendCase{"one", 1, 1}, SendCase{"zeroSendsOne", 0, 1},
                                           SendCase{"negativeSendsOne", -3, 1}),
                         testing_support::ByName{});

TEST(Sending, StopsWhenTheSpawnerIsDestroyed) {
    Yard yard;
    yard.frames(1);
    yard.world.Instantiate(yard.spawnerTemplate, {0.0f, 0.0f, 0.0f}, eng::Quat{});
    PelkoKTSpawn2::instance->counts(5);
    // Two steps and a little more, so two of the five have come. Destroying the spawner must stop
    // the other three and leave those two alone.
    yard.seconds(kSpawnEvery * 2 + 0.1);
    ASSERT_EQ(yard.attackers().size(), 2u);
    PelkoKTSpawn2::instance->destr();
    yard.seconds(kSpawnEvery * 5);
    EXPECT_EQ(yard.attackers().size(), 2u);
    EXPECT_EQ(PelkoKTSpawn2::instance, nullptr);
}

// Night 0 keeps the two kills and the 1 s interval set here. Each round lasts three spawn steps
// but sends only two attackers, and the next start must count from zero again on a new copy.
TEST(Sending, EachAttackStartsItsCountAgain) {
    Yard yard;
    yard.world.prefs().setInt("save", 0);
    yard.defence->targetKills = 2;
    yard.defence->napad_time = {1.0f, 1.0f};
    for (int attack = 0; attack < 2; ++attack) {
        ASSERT_TRUE(yard.untilWarned());
        yard.defence->startShoot();
        EXPECT_EQ(PelkoKTSpawn2::instance->x, 0);
        yard.seconds(kSpawnEvery * 3);
        EXPECT_EQ(PelkoKTSpawn2::instance->x, 2);
        yard.defence->killplus();
        yard.defence->killplus();
        yard.defence->exitShoot();
    }
}

} // namespace
