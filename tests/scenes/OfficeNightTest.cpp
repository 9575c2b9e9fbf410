// The office scene through whole nights: its first facing, the power-out death of a quiet first
// night, and the outcome of a won night in story and custom offices.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/ads/AdService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/combat/DefensePelkoManag.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/deathScream.h"
#include "game/threats/TimerShkatulka.h"
#include "tests/support/GameWorld.h"
#include "tests/support/CaseName.h"
#include "tests/support/SceneIndex.h"
#include "tests/support/FrameStep.h"

namespace {


class OfficeNight : public ::testing::Test {
protected:
    testing_support::GameWorld game{kFps};

    void open(int scene) {
        game.load(scene);
        game.frames(1);
        ASSERT_NE(EnergyGG::instance, nullptr);
        ASSERT_NE(CCTV::instance, nullptr);
        ASSERT_NE(deathScream::instance, nullptr);
    }
    bool active(const std::string& path) {
        eng::GameObject* o = game.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    int anyScreamerShown() {
        int shown = 0;
        for (auto& s : deathScream::instance->screamers)
            if (s && s->activeInHierarchy()) ++shown;
        return shown;
    }
    // Steps frame by frame until the predicate holds; returns the seconds it took (or -1).
    template <class P>
    double until(P pred, double limit) {
        for (long long f = 0; f < static_cast<long long>(limit * kFps); ++f) {
            if (pred()) return static_cast<double>(f) / kFps;
            game.frames(1);
        }
        return -1.0;
    }
    int stored(std::string_view key, int def) { return game.world.prefs().getInt(key, def); }
};

// The wiring itself is checked for every scene in SceneWiringTest.
TEST_F(OfficeNight, OpensFacingFrontOnItsOwnClock) {
    open(kOffice);
    // Three minutes and twelve seconds a night: 32 s an hour.
    EXPECT_FLOAT_EQ(EnergyGG::instance->speed_am, 32.0f);
    // Facing front: only the monitor control.
    EXPECT_TRUE(active("OnOpenTVClick"));
    EXPECT_FALSE(active("pirogButton"));
    EXPECT_FALSE(active("leftButton"));
    EXPECT_FALSE(active("rightButton"));
}

TEST_F(OfficeNight, CustomOfficeReadsTheCustomNight) {
    open(kCustom);
    EXPECT_TRUE(CCTV::instance->customday);
}

// Night 1 with nobody acting (the Vorlan, the music box, the clock, the hunger and thirst and
// the attacks on the building held still): the power runs out after about 250 s, and 5 s later the power-out kills.
TEST_F(OfficeNight, QuietFirstNightEndsInThePowerOutDeath) {
    open(kNightOne);
    CCTV::instance->otrav = true;
    CCTV::instance->speedGolod = 0.0f;
    CCTV::instance->speedZhazh = 0.0f;
    TimerShkatulka::instance->speed_Stamina = 0.0f;
    DefensePelkoManag::instance->StopAllCoroutines();
    EnergyGG* e = EnergyGG::instance;
    e->speed_am = 1e9f;
    EXPECT_FLOAT_EQ(e->speed_power, 2.5f);

    double out = until([&] { return e->no_energy; }, 260.0);
    ASSERT_GT(out, 0.0);
    EXPECT_NEAR(out, 250.0, 2.0);
    EXPECT_EQ(e->power, 0);
    EXPECT_FALSE(active("room"));
    EXPECT_TRUE(active("room_death"));
    EXPECT_FALSE(active("energyButton"));
    EXPECT_FALSE(active("telephone"));

    double kill = until([&] { return deathScream::instance->dying(); }, 6.0);
    EXPECT_NEAR(kill, 5.0, 0.05);
    EXPECT_EQ(anyScreamerShown(), 1);
    game.frames(1);
    EXPECT_EQ(game.world.audio().timesPlayed("screamer"), 1);
    EXPECT_FALSE(active("death_UI"));
    EXPECT_EQ(stored(pref::kDeathCount, 0), 1);

    double screen = until([&] { return game.find("death_UI")->activeInHierarchy(); }, 4.0);
    EXPECT_NEAR(screen, 3.0, 0.05);
    EXPECT_FALSE(game.find("souns")->activeSelf());

    double menu = until([&] { return game.world.activeSceneIndex() == kMenu; }, 11.0);
    EXPECT_NEAR(screen + menu, 13.0, 0.05);
    EXPECT_EQ(stored(pref::kDeathCount, 0), 1);
}

// A kill, then 6 AM during the 13 s of the death: the night stays lost. No win screen,
// pref::kSave stays, one death is counted and the menu follows, never the ending.
TEST_F(OfficeNight, SixDuringTheDeathLeavesTheNightLost) {
    game.world.prefs().setInt(pref::kSave, 5);
    open(kOffice);
    CCTV::instance->otrav = true;
    EnergyGG* e = EnergyGG::instance;
    e->am = 5;
    e->timer_am = 0.0f;
    e->speed_am = 4.0f;
    deathScream::instance->death();

    eng::Ref<eng::GameObject> win = game.find("win_UI");
    ASSERT_NE(win.get(), nullptr);
    bool winShown = false;
    double menu = until([&] {
        winShown = winShown || (win && win->activeInHierarchy());
        return game.world.activeSceneIndex() == kMenu;
    }, 14.0);
    EXPECT_NEAR(menu, 13.0, 0.05);
    EXPECT_FALSE(winShown);
    EXPECT_EQ(stored(pref::kSave, 1), 5);
    EXPECT_EQ(stored(pref::kDeathCount, 0), 1);
}

struct WinCase {
    const char* name;
    int scene;
    int saved;          // 0: nothing stored
    int savedAfter;
    int nextScene;
};

class OfficeWin : public OfficeNight, public ::testing::WithParamInterface<WinCase> {};
using testing_support::PrintTo;

// A night shortened to 2 s an hour: reaching 6 wins, and 10 s later the next scene loads.
TEST_P(OfficeWin, ReachingSixWinsAndMovesOn) {
    const WinCase& c = GetParam();
    if (c.saved > 0) game.world.prefs().setInt(pref::kSave, c.saved);
    open(c.scene);
    EnergyGG* e = EnergyGG::instance;
    e->speed_am = 2.0f;
    CCTV::instance->otrav = true;

    double won = until([&] { return e->winGame; }, 20.0);
    ASSERT_GT(won, 0.0);
    EXPECT_NEAR(won, 6 * 2.0, 0.2);
    EXPECT_EQ(e->am, 6);
    EXPECT_TRUE(active("win_UI"));
    EXPECT_FALSE(active("game"));
    EXPECT_FALSE(active("totalCanvas"));
    EXPECT_EQ(stored(pref::kSave, 1), c.savedAfter);
    EXPECT_EQ(game.world.ads().count("show", eng::AdKind::Interstitial), 3);

    // Nothing kills after a win.
    deathScream::instance->death();
    EXPECT_EQ(stored(pref::kDeathCount, 0), 0);
    EXPECT_EQ(anyScreamerShown(), 0);

    double next = until([&] { return game.world.activeSceneIndex() != c.scene; }, 11.0);
    EXPECT_NEAR(next, 10.0, 0.05);
    EXPECT_EQ(game.world.activeSceneIndex(), c.nextScene);
}

INSTANTIATE_TEST_SUITE_P(Nights, OfficeWin,
                         ::testing::Values(WinCase{"freshStoreNight1", kNightOne, 0, 2, kMenu},
                                           WinCase{"storyNight4", kOffice, 4, 5, kMenu},
                                           WinCase{"lastStoryNight5", kOffice, 5, 6, kEnding},
                                           WinCase{"extraNight6", kOffice, 6, 7, kMenu},
                                           WinCase{"customNight3_saveStays", kCustom, 3, 3, kMenu},
                                           WinCase{"customNightAfterTheStory", kCustom, 6, 6, kEnding}),
                         testing_support::ByName{});

} // namespace
