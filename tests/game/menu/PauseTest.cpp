// The night's pause: it holds everything, takes every tap, and every way out restores speed
// and sound without touching the progress.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/menu/PauseMenu.h"
#include "game/menu/pause_menu.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/deathScream.h"
#include "tests/support/GameWorld.h"

namespace {

class PauseTest : public ::testing::Test {
protected:
    testing_support::GameWorld game;

    // The frame after the load lets the night's components start, so the tests can use their
    // static instances.
    void openNight(const SceneId& id) {
        game.load(id.index);
        game.frames(1);
    }
    // Looks the overlay up anew on each call, because a restart replaces the scene's objects and a
    // kept pointer would be stale.
    bool paused() const { return game.find("pause_ui")->activeSelf(); }
    // The clock's whole state: the hour and the time into it.
    std::pair<int, float> clock() const { return {EnergyGG::instance->am, EnergyGG::instance->timer_am}; }
};

TEST_F(PauseTest, PauseHoldsTheClockAcrossALongWaitAndResumeRunsItOn) {
    openNight(scene::kOffice);
    // Lets the night run a little first, so the pause has to hold a clock that is already moving.
    game.seconds(2);
    ASSERT_TRUE(game.tap("pauseOn"));
    EXPECT_TRUE(paused());
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_EQ(game.world.audio().volume, 0.0f);
    const auto held = clock();
    const int power = EnergyGG::instance->power;
    // An hour of world time passes with the time scale at 0. The clock is then compared exactly,
    // floats included, so not even a tiny drift is allowed.
    game.seconds(3600);
    EXPECT_EQ(clock(), held);
    EXPECT_EQ(EnergyGG::instance->power, power);
    EXPECT_EQ(game.world.activeSceneIndex(), scene::kOffice.index) << "nothing ends a paused night";

    ASSERT_TRUE(game.tap("pauseOff"));
    EXPECT_FALSE(paused());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(game.world.audio().volume, 1.0f);
    game.seconds(1);
    // Compares only the time into the hour, which works because the hour does not change within
    // these few seconds.
    EXPECT_GT(clock().second, held.second);
}

TEST_F(PauseTest, TheOverlayTakesEveryTap) {
    openNight(scene::kOffice);
    ASSERT_TRUE(game.tap("pauseOn"));
    // The result of the tap is left unasserted: what counts is that the monitor stays down,
    // whatever the tap hit.
    game.tap("OnOpenTVClick");
    EXPECT_FALSE(CCTV::instance->tv_bool) << "the monitor stays down under the pause";
    // A tap where the pause control lies under the overlay must not switch the pause off either.
    game.tap("pauseOn");
    EXPECT_TRUE(paused());
}

// The death and the win take the night's overlay away, and the pause control goes with it.
TEST_F(PauseTest, ThePauseControlLeavesWithTheNightsOverlay) {
    openNight(scene::kOffice);
    game.frames(1);
    EXPECT_TRUE(game.find("pauseOn")->activeInHierarchy());
    // The death is called directly, without playing the night up to it; two frames then let the
    // overlay be taken away.
    deathScream::instance->death();
    game.frames(2);
    EXPECT_FALSE(game.find("totalCanvas")->activeInHierarchy());
    EXPECT_FALSE(game.find("pauseOn")->activeInHierarchy());
}

// In the chair and with the monitor up, the pause control shares its corner with nothing.
TEST_F(PauseTest, ThePauseControlCoversNoOtherControl) {
    openNight(scene::kOffice);
    auto expectApart = [&] {
        const eng::Rect pause = game.find("pauseOn")->GetComponent<eng::RectTransform>()->screenRect();
        // The control must stay large enough to hit: at least 7 percent of the screen's height,
        // which is 50.4 on a screen 720 high.
        EXPECT_GE(pause.h, 0.07f * game.world.screenHeight());
        for (eng::Button* b : game.world.findObjectsOfType<eng::Button>()) {
            // Leaves out the pause control itself, whose rectangle would overlap its own.
            if (b->gameObject() == game.find("pauseOn")) continue;
            EXPECT_FALSE(pause.overlaps(b->gameObject()->GetComponent<eng::RectTransform>()->screenRect()))
                << b->gameObject()->name;
        }
        for (const char* shown : {"clock", "txt_day", "rec"}) {
            eng::GameObject* o = game.find(shown);
            // A label that is missing or hidden in the present view cannot be covered, so it is
            // passed over.
            if (!o || !o->activeInHierarchy()) continue;
            EXPECT_FALSE(pause.overlaps(o->GetComponent<eng::RectTransform>()->screenRect())) << shown;
        }
    };
    expectApart();
    ASSERT_TRUE(game.tap("OnOpenTVClick"));
    // Gives the monitor time to come up before the same check runs again on its controls.
    game.seconds(1);
    expectApart();
}

TEST_F(PauseTest, RestartInTheCustomNightKeepsTheChosenNight) {
    game.world.prefs().setInt(pref::kCustom, 4);
    // The saved night differs from the chosen one, 5 against 4, so a restart that mixed up the two
    // keys would show.
    game.world.prefs().setInt(pref::kSave, 5);
    openNight(scene::kCustomNight);
    // Puts the clock well past one second, so finding it below one after the restart proves that
    // the night began anew.
    game.seconds(5);
    ASSERT_TRUE(game.tap("pauseOn"));
    ASSERT_TRUE(game.tap("restart"));
    // The restart's load is carried out in this frame, so the checks below look at the new scene.
    game.frames(1);
    EXPECT_EQ(game.world.activeSceneIndex(), scene::kCustomNight.index);
    EXPECT_EQ(game.world.prefs().getInt(pref::kCustom, -1), 4);
    EXPECT_EQ(game.world.prefs().getInt(pref::kSave, -1), 5);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(game.world.audio().volume, 1.0f);
    EXPECT_FALSE(paused());
    EXPECT_EQ(clock().first, 12);
    EXPECT_LT(clock().second, 1.0f) << "the night starts over";
}

TEST_F(PauseTest, ExitFromThePauseLandsOnTheMenuAtFullSpeedWithProgressKept) {
    game.world.prefs().setInt(pref::kSave, 3);
    openNight(scene::kOffice);
    ASSERT_TRUE(game.tap("pauseOn"));
    ASSERT_TRUE(game.tap("exit"));
    game.frames(1);
    EXPECT_EQ(game.world.activeSceneIndex(), scene::kMenu.index);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(game.world.audio().volume, 1.0f);
    EXPECT_EQ(game.world.prefs().getInt(pref::kSave, -1), 3);
    // Measured after the exit: a time scale left at 0 would give a difference of 0 instead of 1.
    // The small tolerance allows for time passing in whole frames.
    const double before = game.world.time().time;
    game.seconds(1);
    EXPECT_NEAR(game.world.time().time - before, 1.0, 0.02);
}

TEST_F(PauseTest, TheBackKeyOpensAndClosesThePause) {
    openNight(scene::kOffice);
    game.world.input().pressBack();
    // The press is handled in the next frame, so each one needs its own frame before the result is
    // checked.
    game.frames(1);
    EXPECT_TRUE(paused());
    game.world.input().pressBack();
    game.frames(1);
    EXPECT_FALSE(paused());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(PauseTest, ComingBackToTheAppDuringANightShowsThePause) {
    openNight(scene::kOffice);
    game.world.input().noteReturned();
    game.frames(1);
    EXPECT_TRUE(paused());
    // Unlike the back key, a return to the app does not toggle: a second return must not start the
    // night running behind the player's back.
    game.world.input().noteReturned();
    game.frames(1);
    EXPECT_TRUE(paused()) << "coming back again leaves it paused";
}

// The arcade's kind: it holds the sound in place instead of muting it.
TEST_F(PauseTest, TheArcadePauseHoldsTheSoundAndItsExitRestoresIt) {
    openNight(scene::kOffice);
    eng::GameObject* o = game.world.create("arcadePause");
    eng::GameObject* ui = game.world.create("overlay", o);
    // The overlay starts hidden, so seeing it active later is the work of pause_button.
    ui->SetActive(false);
    auto* p = o->AddComponent<pause_menu>();
    p->pause_ui = ui;
    EXPECT_EQ(pause_menu::instance, p);

    p->pause_button();
    EXPECT_TRUE(ui->activeSelf());
    // The sound is stopped through the pause flag, and the volume stays at 1, where the night's
    // pause sets the volume to 0.
    EXPECT_TRUE(game.world.audio().pause);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_EQ(game.world.audio().volume, 1.0f);
    // Restores time and sound only; hiding the overlay is not its part.
    p->resume_();
    EXPECT_TRUE(ui->activeSelf()) << "resume_ leaves the overlay alone";
    EXPECT_FALSE(game.world.audio().pause);
    // Pauses again, so that the exit has a stopped clock and held sound to restore.
    p->pause_();
    p->exit_button();
    game.frames(1);
    EXPECT_EQ(game.world.activeSceneIndex(), scene::kMenu.index);
    EXPECT_FALSE(game.world.audio().pause);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

} // namespace
