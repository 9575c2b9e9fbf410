// The ending scene picks its tableau by the deaths since the last New game.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/ambient/ENDcheker.h"
#include "tests/support/GameWorld.h"
#include "tests/support/SceneIndex.h"

namespace {


// An absent count and a stored 0 are separate cases: the first checks what the scene does when the
// key was never written.
struct EndingCase {
    std::optional<int> deaths;
    bool bad;
};

class EndingByDeaths : public ::testing::TestWithParam<EndingCase> {};

TEST_P(EndingByDeaths, ShowsExactlyOneTableau) {
    testing_support::GameWorld game;
    // The count has to be in the store before the scene loads, as it would be in play.
    if (GetParam().deaths) game.world.prefs().setInt(pref::kDeathCount, *GetParam().deaths);
    game.load(kEnding);
    game.frames(1);
    ASSERT_NE(game.find("happyEnd"), nullptr);
    ASSERT_NE(game.find("BADEnd"), nullptr);
    EXPECT_EQ(game.find("BADEnd")->activeInHierarchy(), GetParam().bad);
    EXPECT_EQ(game.find("happyEnd")->activeInHierarchy(), !GetParam().bad);
    auto* checker = game.world.findObjectOfType<ENDcheker>();
    ASSERT_NE(checker, nullptr);
    // With nothing stored the checker must hold 0, not some leftover value.
    EXPECT_EQ(checker->deathCount, GetParam().deaths.value_or(0));
}

// 12 and 13 sit on either side of the threshold, so moving it by one in either direction fails a
// case. A negative count gets the happy ending.
INSTANTIATE_TEST_SUITE_P(Deaths, EndingByDeaths,
                         ::testing::Values(EndingCase{std::nullopt, false}, EndingCase{0, false}, EndingCase{12, false},
                                           EndingCase{13, true}, EndingCase{40, true}, EndingCase{-1, false}),
                         [](const ::testing::TestParamInfo<EndingCase>& info) {
                             // Test names cannot hold a minus sign, so -1 becomes "minus1", while
                             // 13 becomes "deaths13".
                             const auto& d = info.param.deaths;
                             if (!d) return std::string("fresh");
                             return *d < 0 ? "minus" + std::to_string(-*d) : "deaths" + std::to_string(*d);
                         });

// The reads fall back to -1, a value not stored here, so a deleted key would show up as well as a
// changed one.
TEST(EndingScene, TheButtonGoesBackToTheMenuWithoutTouchingTheStore) {
    testing_support::GameWorld game;
    game.world.prefs().setInt(pref::kDeathCount, 13);
    game.world.prefs().setInt(pref::kSave, 6);
    game.load(kEnding);
    game.frames(1);
    ASSERT_TRUE(game.tap("loadsc"));
    EXPECT_EQ(game.world.activeSceneIndex(), scene::kMenu.index);
    EXPECT_EQ(game.world.prefs().getInt(pref::kDeathCount, -1), 13);
    EXPECT_EQ(game.world.prefs().getInt(pref::kSave, -1), 6);
}

} // namespace
