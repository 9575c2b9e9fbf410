// The arcade player against the real arcade, and the store checks the soak makes after a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/Session.h"
#include "app/autoplay/ArcadeCheck.h"
#include "app/autoplay/ArcadeRun.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "tests/support/ScratchDir.h"

namespace {

// Plays one real arcade run in a headless session and holds three accounts of it against each
// other: the run's own result, what a take gathered from the screen frame by frame, and the stored
// values read before and after. The second test skips the game and feeds hand-made takes to the
// same arcadeFaults check, so that its wording for each kind of wrong store is pinned down too. In
// both, the stored values from before the run are the baseline the expected ones are built on.
struct RecordCase {
    const char* name;
    int recordBefore;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name << ", record " << c.recordBefore; }

class ArcadeRunBanks : public testing::TestWithParam<RecordCase> {};

TEST_P(ArcadeRunBanks, TheRunEndsOnItsPanelAndTheStoreHoldsWhatItShowed) {
    app::Options o;
    o.headless = true;
    o.dataDir = testing_support::scratchDir("arcade-" + std::string(GetParam().name));
    app::Session session(o, nullptr);
    std::string error;
    ASSERT_TRUE(session.start(error)) << error;
    eng::World& w = session.world();
    // Starting from 40 rather than nothing tells adding from overwriting: a run that earns 30 must
    // leave 70.
    w.prefs().setInt(std::string(pref::kMoney), 40);
    w.prefs().setInt(std::string(pref::kScore), GetParam().recordBefore);
    // Read after the two values are set and before the first frame of play, since the later sums
    // start from it.
    const autoplay::Stored before = autoplay::readStored(w.prefs());

    autoplay::Screen screen(session);
    // A short fight, then he stands: the ghouls end it within some half a minute.
    autoplay::ArcadeRun run(screen, 300.0, 8.0);
    autoplay::ArcadeTake take(before.score);
    bool panel = false;
    while (screen.open() && run.play()) {
        // Frames outside the arcade scene, such as the menu after the run, are not shown to the
        // take.
        if (w.activeSceneIndex() != scene::kArcade.index) continue;
        take.look(screen);
        // Remembered once seen, because the panel is gone again by the time the run is back in the
        // menu.
        panel = panel || screen.shown(autoplay::kGameOverPanel);
    }
    const autoplay::ArcadeResult& r = run.result();
    ASSERT_TRUE(r.started);
    ASSERT_TRUE(r.ended) << "no game-over panel";
    EXPECT_TRUE(panel);
    EXPECT_TRUE(r.backInMenu) << "the panel's Menu did not lead to the menu";
    EXPECT_EQ(w.activeSceneIndex(), scene::kMenu.index);
    EXPECT_GT(r.seconds, 8.0);
    EXPECT_GE(r.score, 0);
    EXPECT_EQ(r.money, r.score * 10) << "the HUD's take and the panel's kills disagree";
    // From 0 any score becomes the record; from 100000 a lower score leaves it at 100000.
    EXPECT_EQ(r.record, std::max(GetParam().recordBefore, r.score));
    EXPECT_EQ(take.runs(), 1);

    w.prefs().flush();
    const autoplay::Stored after = autoplay::readStored(w.prefs());
    EXPECT_EQ(after.money, 40 + r.money);
    EXPECT_EQ(after.score, r.record);
    EXPECT_EQ(autoplay::arcadeFaults(before, after, take), "");
}

INSTANTIATE_TEST_SUITE_P(Record, ArcadeRunBanks,
                         testing::Values(RecordCase{"fresh", 0}, RecordCase{"unbeaten", 100000}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Shown {
    int money, score, record;  // as the run's HUD and panel showed them
};

struct StoreCase {
    const char* what;
    autoplay::Stored after;
    std::vector<Shown> runs;
    const char* fault;  // a part of what is reported; "" when the store is right
};

TEST(ArcadeStoreCheck, NamesWhatTheStoreGotWrong) {
    // The order is save, deathCount, money, score, as the expected faults below show.
    const autoplay::Stored before{3, 1, 100, 5};
    const StoreCase cases[] = {
        {"left from the pause", {3, 1, 100, 5}, {}, ""},
        {"a run under the record", {3, 1, 130, 5}, {{30, 3, 5}}, ""},
        {"a new record", {3, 1, 180, 8}, {{80, 8, 8}}, ""},
        {"two runs", {3, 1, 180, 9}, {{30, 3, 5}, {50, 9, 9}}, ""},
        {"money not banked", {3, 1, 100, 5}, {{30, 3, 5}}, "money 100 not 130"},
        {"money banked twice", {3, 1, 160, 5}, {{30, 3, 5}}, "money 160 not 130"},
        {"record lowered", {3, 1, 130, 3}, {{30, 3, 5}}, "score 3 not 5"},
        {"record not kept", {3, 1, 180, 5}, {{80, 8, 8}}, "score 5 not 8"},
        {"panel shows the run as the record", {3, 1, 130, 5}, {{30, 3, 3}}, "1 panels showed a wrong record"},
        {"the story moved on", {4, 1, 100, 5}, {}, "save 4 not 3"},
        {"a death counted", {3, 2, 100, 5}, {}, "deathCount 2 not 1"},
    };
    for (const StoreCase& c : cases) {
        autoplay::ArcadeTake take(before.score);
        for (const Shown& r : c.runs) take.sawRun(r.money, r.score, r.record);
        const std::string got = autoplay::arcadeFaults(before, c.after, take);
        // The empty case needs its own exact comparison, because searching for an empty string
        // succeeds in any text and would let every report pass.
        if (std::string(c.fault).empty()) EXPECT_EQ(got, "") << c.what;
        else EXPECT_NE(got.find(c.fault), std::string::npos) << c.what << ": " << got;
    }
}

} // namespace
