/*
 * Checks the run's bookkeeping: kills and their pay, the timing of interstitials, and what the
 * game-over panel stores. Kills are made by calling the level's counter directly, without
 * attackers. Creating a panel and stepping one frame makes it read the run's result, update the
 * record and bank the money in the preferences. Preferences a test relies on are therefore set
 * before the panel exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "ArcadeTestKit.h"
#include "engine/ads/AdService.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/arcade/ButtonsGOver.h"
#include "tests/support/CaseName.h"

using arcade_test::Arena;

namespace {

using testing_support::PrintTo;

// Counts the requests to show an interstitial that the ad service has recorded, so no real ad is
// involved.
int interstitials(Arena& a) { return a.world.ads().count("show", eng::AdKind::Interstitial); }

// The game-over panel as the death scene brings it: shown after the death.
ButtonsGOver* panel(Arena& a, const std::string& name = "panel") {
    eng::GameObject* o = a.world.create(name);
    auto* b = o->AddComponent<ButtonsGOver>();
    b->txt_score = a.world.create("txt_score", o)->AddComponent<eng::Text>();
    b->txt_scoreRecord = a.world.create("txt_scoreRecord", o)->AddComponent<eng::Text>();
    a.step();
    return b;
}

void killTimes(Arena& a, int n) {
    for (int i = 0; i < n; ++i) a.level->kill();
}

TEST(LevelManagerTest, EachKillCountsAndPaysTen) {
    Arena a;
    // Gives the animator another state to rest in, so that reaching the kill state is the work of
    // the kills.
    a.killAnim->addState("idle");
    a.killAnim->defaultState = "idle";
    // Set before the first frame, which must write it to the label. Two kills then bring 5 to 25.
    a.level->money = 5;
    a.step();
    EXPECT_EQ(a.moneyLabel->text, "5");
    killTimes(a, 2);
    EXPECT_EQ(a.level->kills, 2);
    EXPECT_EQ(a.level->money, 25);
    EXPECT_EQ(a.killsLabel->text, "2");
    EXPECT_EQ(a.moneyLabel->text, "25");
    // The second kill comes while the first one's state is still current, and must play it again.
    EXPECT_EQ(std::count(a.killAnim->history().begin(), a.killAnim->history().end(), LevelManager::kKillState), 2);
    EXPECT_EQ(a.killAnim->currentState(), LevelManager::kKillState);
}

TEST(LevelManagerTest, TheFirstInterstitialComesAtTwoMinutesEvenAfterTheDeath) {
    Arena a;
    a.seconds(10.0);
    a.hp->hpMinus(1.0f);
    panel(a);
    // With the 10 s before and the panel's one frame this makes 119.82 s, just short of two
    // minutes. The next 0.3 s crosses it, and a further 120 s brings the second.
    a.seconds(109.8);
    EXPECT_EQ(interstitials(a), 0);
    a.seconds(0.3);
    EXPECT_EQ(interstitials(a), 1);
    a.seconds(120.0);
    EXPECT_EQ(interstitials(a), 2);
}

TEST(LevelManagerTest, PausingHoldsTheInterstitial) {
    Arena a;
    a.seconds(60.0);
    eng::Time::setTimeScale(0.0f);
    // By frames run this is 150 s, but at time scale 0 the 90 do not count. After the pause 60 +
    // 59.8 = 119.8 s is still too early, and 0.4 s more is enough.
    a.seconds(90.0);
    EXPECT_EQ(interstitials(a), 0);
    eng::Time::setTimeScale(1.0f);
    a.seconds(59.8);
    EXPECT_EQ(interstitials(a), 0);
    a.seconds(0.4);
    EXPECT_EQ(interstitials(a), 1);
}

struct RecordCase {
    const char* name;
    // Empty means that no record has been stored yet, which is different from a stored 0.
    std::optional<int> stored;
    int kills;
    int record;
};

class Record : public ::testing::TestWithParam<RecordCase> {};

TEST_P(Record, IsKeptOrRewritten) {
    const RecordCase& c = GetParam();
    Arena a;
    if (c.stored) a.world.prefs().setInt(pref::kScore, *c.stored);
    a.step();
    killTimes(a, c.kills);
    ButtonsGOver* b = panel(a);
    EXPECT_EQ(b->score, c.kills);
    EXPECT_EQ(b->scoreRecord, c.record);
    EXPECT_EQ(b->txt_score->text, std::to_string(c.kills));
    EXPECT_EQ(b->txt_scoreRecord->text, std::to_string(c.record));
    // A first run with no kills must still write its 0. The fallback of -1 below can't be mistaken
    // for that value.
    ASSERT_TRUE(a.world.prefs().hasKey(pref::kScore));
    EXPECT_EQ(a.world.prefs().getInt(pref::kScore, -1), c.record);
}

INSTANTIATE_TEST_SUITE_P(Runs, Record,
                         ::testing::Values(RecordCase{"beaten", 3, 5, 5}, RecordCase{"equalled", 5, 5, 5},
                                           RecordCase{"short_of_it", 9, 4, 9},
                                           RecordCase{"first_run_without_a_kill", std::nullopt, 0, 0}),
                         testing_support::ByName{});

TEST(ButtonsGOverTest, TheRunsMoneyIsBankedOnce) {
    Arena a;
    a.world.prefs().setInt(pref::kMoney, 100);
    a.step();
    killTimes(a, 3);
    panel(a, "first");
    // A second panel in the same run shows the same score but must not pay again: 100 + 3 * 10 =
    // 130, where paying twice would give 160.
    ButtonsGOver* again = panel(a, "second");
    EXPECT_EQ(a.world.prefs().getInt(pref::kMoney, 0), 130);
    EXPECT_EQ(again->score, 3);
    EXPECT_EQ(again->txt_scoreRecord->text, "3");
}

TEST(ButtonsGOverTest, LeavingFromThePauseBanksNothing) {
    Arena a;
    a.world.scenes().add(0, "Menu", [](eng::World&) {});
    a.step();
    killTimes(a, 4);
    eng::Time::setTimeScale(0.0f);
    a.seconds(1.0);
    // No panel has been made, so nothing has been written to the preferences. The scene change
    // must go through although the time scale is still 0, and the arena's pointers into the old
    // scene are not used after it.
    a.world.loadScene(0);
    a.step();
    eng::Time::setTimeScale(1.0f);
    a.step();
    // The shared instance has to be cleared with its scene, or later code would reach a level that
    // is gone.
    EXPECT_EQ(LevelManager::instance, nullptr);
    EXPECT_FALSE(a.world.prefs().hasKey(pref::kMoney));
    EXPECT_FALSE(a.world.prefs().hasKey(pref::kScore));
}

TEST(ButtonsGOverTest, ItsButtonsLoadTheirScene) {
    Arena a;
    a.world.scenes().add(0, "Menu", [](eng::World&) {});
    a.world.scenes().add(5, "Arcade", [](eng::World&) {});
    ButtonsGOver* b = panel(a);
    // The change shows once a frame has run, hence the step before the check.
    b->loadInd(5);
    a.step();
    EXPECT_EQ(a.world.activeSceneIndex(), 5);
}

} // namespace
