// The autoplayer against the real office: a careful guard keeps night 1, nobody keeps none.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/StoryNight.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestSeed.h"

namespace {

// Plays whole story nights through playStoryNight and judges the returned result and tap count.
// The first test lets the default skill play night 1 on several seeds and asks for a share of
// wins; the second turns acting off and expects a loss on each night tried.
TEST(AutoplayNight, CarefulPlayerWinsTheFirstNightOnMostSeeds) {
    // Several seeds, so no one seed's draws decide it; a careful guard loses night 1 rarely.
    constexpr int kSeeds = 5;
    int won = 0;
    for (int k = 0; k < kSeeds; ++k) {
        autoplay::NightPlan plan;
        plan.night = 1;
        // Multiplying by 1000 keeps the runs of neighbouring base seeds apart: 7 gives 7000 to
        // 7004, 8 starts at 8000.
        plan.seed = testing_support::testSeed() * 1000 + static_cast<unsigned long long>(k);
        plan.dataDir = testing_support::scratchDir("autoplay-careful");
        const autoplay::NightRun run = autoplay::playStoryNight(plan);
        EXPECT_TRUE(run.result.ended) << "seed " << plan.seed << " still going after " << run.result.seconds << " s";
        EXPECT_GT(run.taps, 50) << "seed " << plan.seed;
        if (run.result.won) {
            ++won;
            EXPECT_GE(run.result.powerAt6, 0) << "a won night shows its power at 6";
        }
    }
    // Two losses are tolerated, so three wins of five are enough.
    EXPECT_GE(won, kSeeds - 2);
}

TEST(AutoplayNight, NightPlayedByNobodyIsLostBeforeSix) {
    for (int night : {1, 2, 6}) {
        autoplay::NightPlan plan;
        plan.night = night;
        plan.seed = testing_support::testSeed();
        plan.skill.acts = false;
        plan.dataDir = testing_support::scratchDir("autoplay-idle");
        const autoplay::NightRun run = autoplay::playStoryNight(plan);
        EXPECT_TRUE(run.result.ended) << "night " << night;
        EXPECT_FALSE(run.result.won) << "night " << night;
        EXPECT_FALSE(run.result.cause.empty()) << "night " << night;
        EXPECT_LT(run.result.seconds, 360.0) << "night " << night;
        // Confirms that the loss really came from a night without input.
        EXPECT_EQ(run.taps, 0) << "night " << night;
    }
}

} // namespace
