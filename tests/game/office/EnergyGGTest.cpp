// The night clock, the power drain and the power-out of EnergyGG.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "game/PrefKeys.h"
#include "tests/game/office/OfficeRig.h"

using office_test::Rig;

namespace {

int interstitials(Rig& rig) { return rig.world.ads().count("show", eng::AdKind::Interstitial); }

} // namespace

// Each hour lasts the first frame past speed_am; adverts on reaching 2, 3 and 4 only.
TEST(EnergyGGClock, StepsThroughTheNightWithAdvertsOnTwoThreeAndFour) {
    Rig rig;
    // With the drain held, no power-out can interfere and the result rests on the clock alone.
    rig.holdDrain();
    rig.energy->speed_am = 1.0f;
    struct Hour {
        int am;
        // This is the running total since the start of the night, so it stays at 3 after the
        // fourth hour.
        int adverts;
        bool won;
    };
    const std::vector<Hour> hours = {{1, 0, false}, {2, 1, false}, {3, 2, false},
                                     {4, 3, false}, {5, 3, false}, {6, 3, true}};
    rig.step(0.0);  // first frame: wakes everything
    for (const Hour& h : hours) {
        // The timer starts each hour at zero and reads 0.5, 1.0 and 1.5 over these three frames.
        // Halves are exact in binary, so the second frame truly equals speed_am and the strict
        // comparison holds the hour back.
        rig.step(0.5);
        rig.step(0.5);  // exactly speed_am: not yet
        // The night begins at 12, so the hour before 1 is not 0.
        EXPECT_EQ(rig.energy->am, h.am == 1 ? 12 : h.am - 1) << "before " << h.am;
        rig.step(0.5);
        EXPECT_EQ(rig.energy->am, h.am);
        EXPECT_EQ(rig.energy->text_am->text, std::to_string(h.am));
        EXPECT_EQ(interstitials(rig), h.adverts) << "at " << h.am;
        EXPECT_EQ(rig.energy->gameWinner, h.won) << "at " << h.am;
        EXPECT_EQ(rig.energy->winGame, h.won) << "at " << h.am;
    }
}

TEST(EnergyGGClock, TimeBeyondTheHourIsDropped) {
    Rig rig;
    rig.holdDrain();
    rig.energy->speed_am = 1.0f;
    rig.step(0.0);
    rig.step(0.75);
    rig.step(0.75);  // 1.5 > 1: steps, and the half second over is lost
    EXPECT_EQ(rig.energy->am, 1);
    // The timer was set to 0, so it now reads 0.75. Had the spare half second been carried over,
    // it would read 1.25 and the hour would already be 2.
    rig.step(0.75);
    EXPECT_EQ(rig.energy->am, 1);
    rig.step(0.75);
    EXPECT_EQ(rig.energy->am, 2);
}

struct DrainCase {
    int usage;
    float speedPower;
    double frameSeconds;
    int framesPerUnit;  // frames until one unit goes
};

class EnergyGGDrain : public ::testing::TestWithParam<DrainCase> {};

// The drain interval is speed_power / usage, compared strictly.
TEST_P(EnergyGGDrain, OneUnitPerIntervalStrictlyPast) {
    const DrainCase c = GetParam();
    Rig rig;
    rig.holdClock();
    rig.energy->speed_power = c.speedPower;
    // A frame of no length wakes everything without adding to the timers, so the frames counted
    // below start from zero.
    rig.step(0.0);
    rig.energy->usage = c.usage;
    // This runs one frame fewer than the case names, and none of them may drain. The single step
    // after it has to take the unit.
    for (int f = 1; f < c.framesPerUnit; ++f) rig.step(c.frameSeconds);
    EXPECT_EQ(rig.energy->power, 100);
    rig.step(c.frameSeconds);
    EXPECT_EQ(rig.energy->power, 99);
    EXPECT_EQ(rig.energy->text_power->text, "99");
    EXPECT_FLOAT_EQ(rig.energy->timer_power, 0.0f);
}

// Steps of 0.5 and 0.25 add up exactly, so these cases do meet the limit: two frames of 0.25 equal
// 1.0 / 2, and the third goes past. In the last case 120 frames make about 2 seconds and the next
// one drains.
INSTANTIATE_TEST_SUITE_P(EnergyGG, EnergyGGDrain,
                         ::testing::Values(DrainCase{1, 1.0f, 0.5, 3},    // 1.0 equals: the third frame drains
                                           DrainCase{2, 1.0f, 0.25, 3},   // 0.5 s at two devices
                                           DrainCase{5, 2.5f, 0.25, 3},   // 0.5 s with everything in use
                                           DrainCase{1, 2.0f, 1.0 / 60.0, 121}),
                         [](const ::testing::TestParamInfo<DrainCase>& i) {
                             // The name is built from usage and frame count, so a new case must
                             // not repeat a pair already in the list.
                             return "usage" + std::to_string(i.param.usage) + "_frames" +
                                    std::to_string(i.param.framesPerUnit);
                         });

TEST(EnergyGGDrain, AFullReserveAtUsageOneLastsAboutTwoHundredSeconds) {
    Rig rig;
    rig.holdClock();
    rig.energy->speed_power = 2.0f;
    double t = 0.0;
    // The limit of 210 seconds ends the loop if the power never runs out. At 120 or 121 frames a
    // unit, 100 units take between 200 and about 201.7 seconds, which the tolerance of 2 covers.
    while (!rig.energy->no_energy && t < 210.0) {
        rig.frames(1);
        t += 1.0 / 60.0;
    }
    EXPECT_TRUE(rig.energy->no_energy);
    EXPECT_NEAR(t, 200.0, 2.0);
}

TEST(EnergyGGDrain, AUsageBelowOneIsLoggedAndDrainsAsAtOne) {
    Rig rig;
    rig.holdClock();
    rig.energy->speed_power = 1.0f;
    rig.step(0.0);
    // Dividing by a usage of 0 would give an endless interval and free power. Instead the value is
    // put back to 1: the timer reads 0.6, which is below 1.0, and then 1.2, which takes one unit.
    rig.energy->usage = 0;
    rig.step(0.6);
    EXPECT_EQ(rig.energy->power, 100);
    EXPECT_TRUE(eng::Log::contains("usage 0 below 1"));
    rig.step(0.6);
    EXPECT_EQ(rig.energy->power, 99);
    EXPECT_EQ(rig.energy->usage, 1);
}

TEST(EnergyGGPowerOut, StartsOnceGoesDarkOpensDoorsAndLightsAndHidesTheVorlan) {
    Rig rig;
    rig.holdClock();
    rig.energy->speed_power = 0.5f;
    rig.step(0.0);
    rig.rc->OnLeftDoorClick();
    rig.rc->OnRightLightClick();
    rig.seconds(1.0);  // past the door lock
    // The second that has just passed may have drained some units, so the reserve is set only now.
    // At 0.5 seconds a unit or less, the frame of 0.6 takes the last one.
    rig.energy->power = 1;
    rig.step(0.6);
    EXPECT_EQ(rig.energy->power, 0);
    EXPECT_TRUE(rig.energy->no_energy);
    EXPECT_FALSE(rig.energy->room->activeSelf());
    EXPECT_TRUE(rig.energy->room_death->activeSelf());
    EXPECT_FALSE(rig.energy->telephone->activeSelf());
    EXPECT_FALSE(rig.energy->energyButton->activeSelf());
    EXPECT_FALSE(rig.leftShut());
    EXPECT_FALSE(rig.rightLit());
    // Despite its name this flag is true while the door is shut, so false agrees with the open
    // door checked above.
    EXPECT_FALSE(rig.rc->doorLeftOpen);
    EXPECT_FALSE(rig.rc->lightRightOpen);
    for (auto* v : rig.vorls) EXPECT_FALSE(v->activeSelf());

    // No second drain and no second power-out; a figure shown meanwhile goes again.
    rig.energy->telephone->SetActive(true);
    rig.vorls[0]->SetActive(true);
    // The telephone stays on because the power-out is not run a second time. The figure disappears
    // because hiding the figures goes on for as long as the power is out.
    rig.step(0.6);
    EXPECT_EQ(rig.energy->power, 0);
    EXPECT_TRUE(rig.energy->telephone->activeSelf());
    EXPECT_FALSE(rig.vorls[0]->activeSelf());
}

TEST(EnergyGGPowerOut, KillsFiveSecondsLaterOnce) {
    Rig rig;
    rig.holdClock();
    rig.frames(1);
    rig.energy->power = 1;
    // Ten seconds is past the drain interval, so the very next frame takes the last unit and the
    // power-out starts at a known moment. Several tests below use the same shortcut.
    rig.energy->timer_power = 10.0f;
    rig.frames(1);
    ASSERT_TRUE(rig.energy->no_energy);
    // The kill falls between 4.95 and 5.05 seconds after the power-out. The eight seconds after it
    // show that it is not repeated.
    rig.seconds(4.95);
    EXPECT_EQ(rig.deaths(), 0);
    rig.seconds(0.1);
    EXPECT_EQ(rig.deaths(), 1);
    EXPECT_TRUE(rig.death->dying());
    rig.seconds(8.0);
    EXPECT_EQ(rig.deaths(), 1);
}

// Either rescue comes two seconds into the power-out, and the check comes at six, a second after
// the death was due. Only trueEnergy brings the lit room back. The left light saves the player
// without restoring the power.
TEST(EnergyGGPowerOut, PowerBackOrTheLeftLightWithinFiveSecondsSaves) {
    for (int way = 0; way < 2; ++way) {
        Rig rig;
        rig.holdClock();
        rig.frames(1);
        rig.energy->power = 1;
        rig.energy->timer_power = 10.0f;
        rig.frames(1);
        ASSERT_TRUE(rig.energy->no_energy);
        rig.seconds(2.0);
        if (way == 0) {
            rig.energy->trueEnergy();
            EXPECT_TRUE(rig.energy->room->activeSelf());
            EXPECT_FALSE(rig.energy->room_death->activeSelf());
        } else {
            rig.rc->OnLeftLightClick();
        }
        rig.seconds(4.0);
        EXPECT_EQ(rig.deaths(), 0) << (way == 0 ? "power back" : "left light");
        EXPECT_FALSE(rig.death->dying());
    }
}

TEST(EnergyGGPowerOut, GameOverWithThePowerOnDarkensButKillsNobody) {
    Rig rig;
    rig.holdClock();
    rig.holdDrain();
    rig.frames(1);
    // Called directly, gameOver switches the rooms but leaves no_energy false, and no death
    // follows even after the usual five seconds.
    rig.energy->gameOver();
    EXPECT_FALSE(rig.energy->room->activeSelf());
    EXPECT_TRUE(rig.energy->room_death->activeSelf());
    EXPECT_FALSE(rig.energy->no_energy);
    rig.seconds(6.0);
    EXPECT_EQ(rig.deaths(), 0);
}

TEST(EnergyGGPowerOut, PowerBackAtZeroDrainsToMinusOneWithoutASecondPowerOutThenStops) {
    Rig rig;
    rig.holdClock();
    rig.energy->speed_power = 1.0f;
    rig.frames(1);
    rig.energy->power = 1;
    rig.energy->timer_power = 10.0f;
    rig.frames(1);
    ASSERT_TRUE(rig.energy->no_energy);
    rig.seconds(2.0);  // the drain timer keeps counting through the power-out
    rig.energy->trueEnergy();
    // The timer has reached about 2 seconds against an interval of 1, so the first frame with
    // power drains at once, from 0 to -1. The power-out starts on reaching 0, not below it, so the
    // room stays lit.
    rig.frames(1);
    EXPECT_EQ(rig.energy->power, -1);
    EXPECT_FALSE(rig.energy->no_energy);
    EXPECT_TRUE(rig.energy->room->activeSelf());
    // Five seconds would be worth several more units, so a steady -1 shows that the drain has
    // stopped below zero.
    rig.seconds(5.0);
    EXPECT_EQ(rig.energy->power, -1);
    EXPECT_EQ(rig.deaths(), 0);
}

TEST(EnergyGGPowerOut, ARaisedMonitorIsLoweredFirst) {
    Rig rig;
    rig.holdClock();
    rig.frames(1);
    // The flag alone stands for a raised monitor here. The power-out has to clear it and also send
    // the camera animator to the closing state.
    rig.cctv->tv_bool = true;
    rig.energy->power = 1;
    rig.energy->timer_power = 10.0f;
    rig.frames(1);
    EXPECT_FALSE(rig.cctv->tv_bool);
    EXPECT_EQ(rig.rc->cameraAnimator->currentState(), RoomControls::kCloseTV);
}

TEST(EnergyGGPowerOut, ADoorStillInItsLockStaysShut) {
    Rig rig;
    rig.holdClock();
    rig.frames(1);
    // The power goes out on the next frame, while the lock from this click still holds. The
    // power-out test above waits a second before it expects the door to open.
    rig.rc->OnLeftDoorClick();
    rig.energy->power = 1;
    rig.energy->timer_power = 10.0f;
    rig.frames(1);
    ASSERT_TRUE(rig.energy->no_energy);
    EXPECT_TRUE(rig.leftShut());
    EXPECT_TRUE(rig.rc->doorLeftOpen);
}

// Reaching 6 during a power-out wins, and the death that would follow is refused.
TEST(EnergyGGWin, ReachingSixDuringAPowerOutWinsAndRefusesItsDeath) {
    Rig rig;
    rig.energy->speed_am = 1.0f;
    rig.frames(1);
    rig.energy->am = 5;
    rig.energy->timer_am = 0.0f;
    rig.energy->power = 1;
    rig.energy->timer_power = 10.0f;
    rig.frames(1);
    ASSERT_TRUE(rig.energy->no_energy);
    // Six strikes just after the first second and the death is due at five, so the win comes
    // first. The wait below ends at about 6.05 seconds, past the moment of the death.
    rig.seconds(1.05);
    EXPECT_TRUE(rig.energy->winGame);
    rig.seconds(5.0);
    EXPECT_EQ(rig.deaths(), 0);
    EXPECT_FALSE(rig.death->dying());
}

// A night lost stays lost: 6 AM striking during the death sequence wins nothing, in a story
// night and in a custom one.
class EnergyGGLost : public ::testing::TestWithParam<bool> {};

TEST_P(EnergyGGLost, SixDuringTheDeathSequenceWinsAndAdvancesNothing) {
    Rig rig;
    rig.holdDrain();
    rig.world.prefs().setInt(pref::kSave, 3);
    rig.cctv->customday = GetParam();
    rig.energy->speed_am = 1.0f;
    rig.frames(1);
    rig.energy->am = 5;
    rig.energy->timer_am = 0.0f;
    // The death begins about a second before the clock strikes, so the win arrives while the
    // sequence is running.
    rig.death->death();
    rig.seconds(1.05);
    // Dying does not stop the clock: the hour still reaches 6, and only the win is refused.
    ASSERT_EQ(rig.energy->am, 6);
    EXPECT_FALSE(rig.energy->winGame);
    EXPECT_FALSE(rig.energy->gameWinner);
    EXPECT_FALSE(rig.energy->win_UI->activeSelf());
    EXPECT_EQ(rig.world.prefs().getInt(pref::kSave, 0), 3);
    // No win has written to the save object, so it still holds its starting value.
    EXPECT_EQ(rig.save->currentLvl, 0);
    EXPECT_EQ(rig.deaths(), 1);
    // Asking for the win outright is refused the same way.
    rig.energy->gameWin();
    EXPECT_FALSE(rig.energy->winGame);
    EXPECT_EQ(rig.world.prefs().getInt(pref::kSave, 0), 3);
}

INSTANTIATE_TEST_SUITE_P(EnergyGG, EnergyGGLost, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Custom" : "Story"; });

TEST(EnergyGGWin, AStoryWinSavesTheNextNightShowsTheWinAndSilencesTheOffice) {
    Rig rig;
    rig.holdDrain();
    rig.frames(1);
    rig.energy->gameWin();
    EXPECT_EQ(rig.world.prefs().getInt(pref::kSave, 0), 2);  // a missing pref::kSave reads 1
    // The object carries the same new number as the stored key, so the two must be updated
    // together.
    EXPECT_EQ(rig.save->currentLvl, 2);
    EXPECT_TRUE(rig.energy->win_UI->activeSelf());
    EXPECT_FALSE(rig.souns->activeSelf());
    EXPECT_FALSE(rig.energy->game->activeSelf());
    EXPECT_FALSE(rig.energy->totalCanvas->activeSelf());
}

// The clock runs on after the win and strikes 6 again every twelve hours; with a fast clock
// that happens many times during the ten seconds of the win screen.
TEST(EnergyGGWin, AFastClockWinsTheNightOnce) {
    Rig rig;
    rig.holdDrain();
    // The start value is 2, so exactly one win stores 3.
    rig.world.prefs().setInt(pref::kSave, 2);
    rig.energy->speed_am = 0.001f;  // an hour a frame
    rig.frames(1);
    rig.seconds(6.0);  // hundreds of hours, still before the scene load
    // A frame of 1/60 second is far past 0.001, so six seconds make about 360 hours, and six
    // strikes about 30 times. If each strike counted, the stored night would be above 30 instead
    // of 3.
    ASSERT_TRUE(rig.energy->winGame);
    EXPECT_EQ(rig.world.prefs().getInt(pref::kSave, 0), 3);
    EXPECT_EQ(rig.save->currentLvl, 3);
    rig.energy->gameWin();
    EXPECT_EQ(rig.world.prefs().getInt(pref::kSave, 0), 3);
}

// The stored counters stop at the largest value: the menu never shows a negative night.
TEST(EnergyGGWin, AWinAtTheLargestNightKeepsIt) {
    Rig rig;
    rig.holdDrain();
    rig.world.prefs().setInt(pref::kSave, std::numeric_limits<int>::max());
    rig.frames(1);
    // Adding one to the largest int would overflow, which is undefined for signed numbers, so the
    // win has to stop at the limit.
    rig.energy->gameWin();
    EXPECT_EQ(rig.world.prefs().getInt(pref::kSave, 0), std::numeric_limits<int>::max());
    EXPECT_EQ(rig.save->currentLvl, std::numeric_limits<int>::max());
}

TEST(EnergyGGWin, ACustomWinLeavesTheSaveAlone) {
    Rig rig;
    rig.holdDrain();
    rig.world.prefs().setInt(pref::kSave, 3);
    // This flag alone makes the night a custom one: the win is still declared, but the stored
    // story night stays at 3.
    rig.cctv->customday = true;
    rig.frames(1);
    rig.energy->gameWin();
    EXPECT_EQ(rig.world.prefs().getInt(pref::kSave, 0), 3);
    EXPECT_TRUE(rig.energy->winGame);
}

TEST(EnergyGGBottles, UsesTheRowFromTheFourthToTheFirstThenRefuses) {
    Rig rig;
    rig.holdClock();
    rig.holdDrain();
    rig.frames(1);
    for (int use = 0; use < 4; ++use) {
        rig.energy->romUpdate();
        EXPECT_EQ(rig.energy->rom, use + 1);
        // The row empties from its end. After the first use bottles 0 to 2 remain, after the
        // second 0 and 1, and after the fourth the condition b < 0 leaves none.
        for (int b = 0; b < 4; ++b) EXPECT_EQ(rig.bottles[static_cast<std::size_t>(b)]->activeSelf(), b < 3 - use);
    }
    EXPECT_EQ(rig.played("aud_error"), 0);
    // The fifth use finds the row empty: it sounds the error and leaves the count at 4, so rom
    // never exceeds the number of bottles.
    rig.energy->romUpdate();
    EXPECT_EQ(rig.energy->rom, 4);
    EXPECT_EQ(rig.played("aud_error"), 1);
}
