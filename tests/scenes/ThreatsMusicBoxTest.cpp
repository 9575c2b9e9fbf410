// The music box through the office scene: running down to the night's end, the warning's
// boundary, winding to the cap through its hold control, and a control that cannot wind:
// transparent at the press, or hidden or disabled under a held finger.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerRouter.h"
#include "game/SceneIds.h"
#include "game/office/CCTV.h"
#include "game/office/deathScream.h"
#include "game/threats/TimerShkatulka.h"
#include "tests/support/GameWorld.h"
#include "tests/support/FrameStep.h"

namespace {

constexpr int kFinger = 9;

class MusicBox : public ::testing::Test {
protected:
    testing_support::GameWorld game{kFps};
    TimerShkatulka* box = nullptr;

    // Night 1: no intruder; the Vorlan held still. The box starts with the level given and
    // loses `runDown` a cycle.
    void open(float level, float runDown, float wind = 0.0f) {
        game.load(scene::kOffice.index);
        game.frames(1);
        CCTV::instance->otrav = true;
        box = TimerShkatulka::instance;
        ASSERT_NE(box, nullptr);
        box->timerImage->setFillAmount(level);
        box->speed_Stamina = runDown;
        box->reload_speed_Stamina = wind;
    }
    float level() const { return box->timerImage->fillAmount(); }
    bool warned() const { return box->pods->activeSelf(); }
    // Steps until the level changes (one cycle), at most two seconds.
    void cycle() {
        const float before = level();
        for (int i = 0; i < 2 * 60 && level() == before; ++i) game.frames(1);
        game.frames(1);  // the cycle's second half, a frame after its change
    }
    void press() {
        auto p = game.world.pointer().screenPointOf(game.find("pointDown"));
        ASSERT_TRUE(p.has_value());
        game.world.input().fingerDown(kFinger, *p);
        game.frames(1);
    }
    void release() {
        auto p = game.world.pointer().screenPointOf(game.find("pointDown"));
        ASSERT_TRUE(p.has_value());
        game.world.input().fingerUp(kFinger, *p);
        game.frames(1);
    }
    int melodyPlays() { return game.world.audio().timesPlayed("music_box"); }
};

// From full at 0.05 a cycle, single precision reaches 0 on the 20th cycle, a little over 6 s
// in; the night ends then and not before.
TEST_F(MusicBox, RunningDownFromAFullBoxEndsTheNightOnThe20thCycle) {
    open(1.0f, 0.05f);
    int cycles = 0;
    double seconds = 1.0 / kFps;
    float last = level();
    while (!deathScream::instance->dying() && seconds < 10.0) {
        game.frames(1);
        seconds += 1.0 / kFps;
        if (level() != last) {
            ++cycles;
            last = level();
            if (level() > 0.0f) {
                EXPECT_FALSE(deathScream::instance->dying()) << cycles;
            }
        }
    }
    EXPECT_EQ(cycles, 20);
    EXPECT_EQ(level(), 0.0f);
    EXPECT_GT(seconds, 6.0);
    EXPECT_LT(seconds, 7.0);
    EXPECT_FALSE(CCTV::instance->allowAIMovement);  // through the Vorlan's kill
    // The cycle stops for good: winding after the end changes nothing.
    box->reload_speed_Stamina = 0.5f;
    box->pointDown();
    game.frames(60);
    EXPECT_EQ(level(), 0.0f);
}

struct WarnCase {
    float level;
    bool warned;
};

// Shown while the level is below 0.2; from 0.2 up it is hidden.
TEST_F(MusicBox, WarningShowsBelowTwoTenths) {
    const WarnCase cases[] = {
        {0.2f, false}, {std::nextafter(0.2f, 0.0f), true}, {0.05f, true}, {0.9f, false}, {std::nextafter(0.2f, 1.0f), false}};
    open(0.5f, 0.0f);
    for (const WarnCase& c : cases) {
        box->timerImage->setFillAmount(c.level);
        game.frames(25);  // more than a cycle
        EXPECT_EQ(warned(), c.warned) << c.level;
    }
}

// Held at 0.95 with 0.1 a cycle: 1 after one held cycle, and it stays there. The melody
// pauses while winding and plays again from the first cycle after the release.
TEST_F(MusicBox, WindingStopsAtTheCapWithTheMelodyPaused) {
    open(0.95f, 0.0f, 0.1f);
    const int plays = melodyPlays();
    press();
    EXPECT_TRUE(box->ispointUp);
    EXPECT_EQ(melodyPlays(), plays + 1);
    cycle();
    EXPECT_EQ(level(), 1.0f);
    EXPECT_TRUE(box->aud->paused());
    EXPECT_TRUE(box->audStop);
    game.frames(60);
    EXPECT_EQ(level(), 1.0f);
    release();
    EXPECT_FALSE(box->ispointUp);
    EXPECT_EQ(melodyPlays(), plays + 2);
    game.frames(25);
    EXPECT_FALSE(box->audStop);
    EXPECT_TRUE(box->aud->isPlaying());
}

// Transparent panel: a press neither sounds nor winds. A release is taken at any alpha, so a
// panel gone transparent under the finger does not leave the box winding.
TEST_F(MusicBox, ATransparentPanelTakesNoPressButAlwaysItsRelease) {
    open(0.5f, 0.0f, 0.1f);
    box->canv->alpha = 0.0f;
    const int plays = melodyPlays();
    press();
    EXPECT_FALSE(box->ispointUp);
    EXPECT_EQ(melodyPlays(), plays);
    game.frames(25);
    EXPECT_EQ(level(), 0.5f);
    release();

    box->canv->alpha = 1.0f;
    press();
    ASSERT_TRUE(box->ispointUp);
    box->canv->alpha = 0.0f;
    release();
    EXPECT_FALSE(box->ispointUp);
}

// A held control hidden (or disabled) under the finger stops winding: the level runs down
// again and the melody plays, without waiting for a release that can no longer reach it.
TEST_F(MusicBox, AHeldControlHiddenOrDisabledStopsWinding) {
    for (bool hide : {true, false}) {
        open(0.5f, 0.01f, 0.1f);
        press();
        cycle();
        ASSERT_GT(level(), 0.5f);
        ASSERT_TRUE(box->aud->paused());
        eng::GameObject* control = game.find("pointDown");
        if (hide)
            game.find("canv")->SetActive(false);
        else
            control->GetComponent<eng::EventTrigger>()->setEnabled(false);
        EXPECT_FALSE(box->ispointUp) << hide;
        const float wound = level();
        cycle();
        EXPECT_LT(level(), wound) << hide;
        EXPECT_TRUE(box->aud->isPlaying()) << hide;
        EXPECT_FALSE(box->aud->paused()) << hide;
        release();
        EXPECT_FALSE(box->ispointUp) << hide;
    }
}

} // namespace
