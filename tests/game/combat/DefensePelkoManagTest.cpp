// The attacks of a night: when the warning comes, what an answer changes and what refuses
// it, what ignoring it costs, and the way back to the office.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/PrefKeys.h"
#include "tests/game/combat/YardRig.h"
#include "tests/support/CaseName.h"
#include "tests/support/FrameStep.h"

using yard_test::Yard;

namespace {

// Editor values unlike any night's, so a night that keeps them shows it.
constexpr int kEditorKills = 3;
// The three values differ from each other and from the rows tested below, so a row left unapplied,
// or applied with its ends swapped, cannot pass unnoticed.
constexpr float kEditorShortest = 11.0f;
constexpr float kEditorLongest = 12.0f;

// Call this before the first frame, because the night's row is already in place when that frame
// ends. The custom flag is written both ways: a call without a custom night switches it off. An
// optional is used rather than a plain number so that custom night 0 stays distinct from no custom
// night.
void storeNight(Yard& yard, int saved, std::optional<int> custom = std::nullopt) {
    yard.world.prefs().setInt(pref::kSave, saved);
    if (custom) yard.world.prefs().setInt(pref::kCustom, *custom);
    yard.cctv->customday = custom.has_value();
}

void editorValues(Yard& yard) {
    yard.defence->targetKills = kEditorKills;
    yard.defence->napad_time = {kEditorShortest, kEditorLongest};
}

// Up to the warning (drawn at the shortest interval), then the start pressed.
void warnedAndStarted(Yard& yard) {
    // Zero lies below the intervals of the stored nights, so it is clamped to the shortest wait;
    // on night 1 the warning then comes at 90 s instead of anywhere up to 180 s.
    yard.world.random().queueFloat(0.0f);
    // A failed ASSERT leaves only this helper: the calling test goes on, with no start pressed.
    ASSERT_TRUE(yard.untilWarned());
    yard.defence->startShoot();
}

// ---------------------------------------------------------------- the per-night rows

struct NightCase {
    const char* name;
    int saved;
    std::optional<int> custom;
    int kills;
    float shortest, longest;
};
using testing_support::PrintTo;

class AttackRows : public ::testing::TestWithParam<NightCase> {};

// Both the stored night and the editor values go in before the single frame, which lets the row
// overwrite them or leave them. With save 5 and custom night 2 the defence reports night 2 and
// takes its row, 9 kills and 80 to 150 s, not the 15 kills of night 5.
TEST_P(AttackRows, SetKillsAndIntervalFromTheStoredNight) {
    const NightCase& c = GetParam();
    Yard yard;
    storeNight(yard, c.saved, c.custom);
    editorValues(yard);
    yard.frames(1);
    EXPECT_EQ(yard.defence->targetKills, c.kills);
    EXPECT_EQ(yard.defence->napad_time.x, c.shortest);
    EXPECT_EQ(yard.defence->napad_time.y, c.longest);
    EXPECT_EQ(yard.defence->night(), c.custom ? *c.custom : c.saved);
}

// Nights 4 and 5 expect the same row, and night 40 expects that of night 6. Nights 0 and -1 have
// no row, so the values already in the fields stay; other tests store night 0 to set kills and
// interval by hand. Custom night 0 must do the same and not fall back to the 12 kills of saved
// night 3.
INSTANTIATE_TEST_SUITE_P(
    Nights, AttackRows,
    ::testing::Values(NightCase{"night1", 1, {}, 7, 90, 180}, NightCase{"night2", 2, {}, 9, 80, 150},
                      NightCase{"night3", 3, {}, 12, 60, 130}, NightCase{"night4", 4, {}, 15, 50, 130},
                      NightCase{"night5", 5, {}, 15, 50, 130}, NightCase{"night6", 6, {}, 20, 50, 130},
                      NightCase{"night40", 40, {}, 20, 50, 130},
                      NightCase{"night0KeepsTheEditorValues", 0, {}, kEditorKills, kEditorShortest, kEditorLongest},
                      NightCase{"nightMinus1KeepsTheEditorValues", -1, {}, kEditorKills, kEditorShortest,
                                kEditorLongest},
                      NightCase{"customNightReadsCustomNotSave", 5, 2, 9, 80, 150},
                      NightCase{"customNight0KeepsTheEditorValues", 3, 0, kEditorKills, kEditorShortest,
                                kEditorLongest}),
    testing_support::ByName{});

// ---------------------------------------------------------------- the warning

struct WarningCase {
    const char* name;
    int night;
    float queued;  // the interval draw; one outside the interval is clamped into it
    float expected;
};

class FirstWarning : public ::testing::TestWithParam<WarningCase> {};

TEST_P(FirstWarning, ComesAtTheDrawWithinTheNightsInterval) {
    const WarningCase& c = GetParam();
    Yard yard;
    storeNight(yard, c.night);
    // Queued before the scene starts, so that the first interval draw finds it.
    yard.world.random().queueFloat(c.queued);
    yard.frames(1);  // the scene starts
    // One frame has already run, so this stops about one frame short of the expected time. The
    // three frames further down carry the clock about two frames past it, which pins the warning
    // to a window of a few frames.
    yard.seconds(c.expected - 2 * kFrame);
    EXPECT_FALSE(yard.predupr->activeSelf());
    EXPECT_FALSE(yard.buttonStart->activeSelf());
    yard.frames(3);
    EXPECT_TRUE(yard.predupr->activeSelf());
    EXPECT_TRUE(yard.buttonStart->activeSelf());
    EXPECT_FALSE(yard.defence->startingShoot);
}

INSTANTIATE_TEST_SUITE_P(Draws, FirstWarning,
                         ::testing::Values(WarningCase{"night1Shortest", 1, 0.0f, 90.0f},
                                           WarningCase{"night1Longest", 1, 1000.0f, 180.0f},
                                           WarningCase{"night1Between", 1, 123.5f, 123.5f},
                                           WarningCase{"night3Shortest", 3, 0.0f, 60.0f},
                                           WarningCase{"night6Longest", 6, 1000.0f, 130.0f}),
                         testing_support::ByName{});

// No draw is queued, so only the ends of night 1's interval can be checked. The first wait stops
// about a frame before 90 s, where no draw may have fired yet; the second brings the total to
// about two frames past 180 s, where even the longest one must have.
TEST(Warning, OfAnyDrawFallsWithinTheFirstNightsInterval) {
    Yard yard;
    storeNight(yard, 1);
    yard.frames(1);
    yard.seconds(90.0 - 2 * kFrame);
    EXPECT_FALSE(yard.predupr->activeSelf());
    yard.seconds(90.0 + 3 * kFrame);
    EXPECT_TRUE(yard.predupr->activeSelf());
}

TEST(Warning, IgnoredEndsInTheOfficeJumpscareAtTheAnswerTime) {
    Yard yard;
    storeNight(yard, 1);
    ASSERT_TRUE(yard.untilWarned());
    yard.seconds(yard_test::kAnswerSeconds - 2 * kFrame);
    EXPECT_FALSE(yard.death->dying());
    yard.frames(3);
    EXPECT_TRUE(yard.death->dying());
    yard.frames(1);
    // The screamer is looked for one frame after the death begins. Its index is read from x, so
    // the test holds whichever screamer was picked and needs no queued draw.
    EXPECT_TRUE(yard.screamers[static_cast<std::size_t>(yard.death->x)]->activeSelf());
    EXPECT_EQ(yard.world.prefs().getInt(pref::kDeathCount, 0), 1);
}

// ---------------------------------------------------------------- refused starts

struct Refusal {
    const char* name;
    // A plain function pointer is enough because the lambdas passed in capture nothing. It runs
    // after the warning has come and just before the start is pressed.
    void (*cause)(Yard&);
};

class RefusedStart : public ::testing::TestWithParam<Refusal> {};

// A refusal must change nothing but the sound: the warning and its button stay, nobody is sent,
// and the countdown goes on from the moment of the warning instead of starting again at the press.
TEST_P(RefusedStart, BuzzesKeepsTheWarningAndStillKillsOnTime) {
    Yard yard;
    storeNight(yard, 1);
    ASSERT_TRUE(yard.untilWarned());
    // Taken before the cause runs, since some causes use up part of the answer time. Tilting the
    // monitor down spends 2 s first, so of the 10 s only about 7.9 remain to be waited before the
    // check just ahead of the death.
    const double warnedAt = yard.world.time().time;
    GetParam().cause(yard);
    // Counted after the cause, so that a buzz made while setting it up is not mistaken for the one
    // the start must give.
    const int buzzes = yard.played("refusal");
    yard.defence->startShoot();

    EXPECT_EQ(yard.played("refusal"), buzzes + 1);
    EXPECT_FALSE(yard.defence->scream2);
    EXPECT_FALSE(yard.defence->startingShoot);
    EXPECT_FALSE(yard.player->activeSelf());
    EXPECT_TRUE(yard.predupr->activeSelf());
    EXPECT_TRUE(yard.buttonStart->activeSelf());
    EXPECT_TRUE(yard.attackers().empty());

    yard.seconds(warnedAt + yard_test::kAnswerSeconds - 0.1 - yard.world.time().time);
    EXPECT_FALSE(yard.death->dying());
    yard.seconds(0.2);
    EXPECT_TRUE(yard.death->dying());
}

INSTANTIATE_TEST_SUITE_P(
    Causes, RefusedStart,
    ::testing::Values(Refusal{"kitchenBusy", [](Yard& y) { y.kitchen->dontChange = true; }},
                      Refusal{"monitorTiltingUp", [](Yard& y) { y.controls->OnOpenTVClick(); }},
                      Refusal{"monitorSwitchingOn", [](Yard& y) { y.cctv->Open(); }},
                      Refusal{"monitorTiltingDown",
                              [](Yard& y) {
                                  y.cctv->Open();
                                  // Two seconds let the monitor settle: AcceptedStart waits just
                                  // as long after opening it and its start goes through. What
                                  // refuses the start here is therefore the tilt down alone.
                                  y.seconds(2.0);
                                  y.controls->OnCloseTVClick();
                              }},
                      Refusal{"monitorSwitchingRoom",
                              [](Yard& y) {
                                  y.cctv->Open();
                                  y.seconds(2.0);
                                  y.cctv->ToggleCamera(1);
                              }}),
    testing_support::ByName{});

// A refusal does not use up the warning: the second press answers the same one, and the wait to a
// second past the answer time shows that its countdown has stopped. This is a plain test that only
// shares the fixture's name; the parameterized ones run under Causes/RefusedStart.
TEST(RefusedStart, IsAcceptedOnceTheKitchenIsFree) {
    Yard yard;
    storeNight(yard, 1);
    ASSERT_TRUE(yard.untilWarned());
    yard.kitchen->dontChange = true;
    yard.defence->startShoot();
    yard.kitchen->dontChange = false;
    yard.defence->startShoot();
    EXPECT_TRUE(yard.defence->scream2);
    yard.seconds(yard_test::kAnswerSeconds + 1.0);
    EXPECT_FALSE(yard.death->dying());
}

// ---------------------------------------------------------------- an accepted start

struct StartCase {
    const char* name;
    bool monitorUp;
};

class AcceptedStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(AcceptedStart, PutsThePlayerOutsideAndTheOfficeAway) {
    Yard yard;
    storeNight(yard, 3);
    yard.world.random().queueFloat(0.0f);
    ASSERT_TRUE(yard.untilWarned());
    if (GetParam().monitorUp) {
        yard.cctv->Open();
        yard.seconds(2.0);
    }
    // A leftover count, so that the zero expected after the start proves a reset.
    yard.defence->kills = 5;
    // Queued right before the start, with nothing in between to take it. Index 2 is the last of
    // the rig's three markers, at x = 30 and turned by 90 degrees, far from the player's own place
    // at x = 1.
    yard.world.random().queueInt(2);
    yard.defence->startShoot();

    EXPECT_TRUE(yard.defence->scream2);
    EXPECT_TRUE(yard.defence->startingShoot);
    EXPECT_EQ(yard.defence->kills, 0);
    EXPECT_EQ(yard.cctv->day, 1);
    EXPECT_FALSE(yard.predupr->activeSelf());
    EXPECT_FALSE(yard.buttonStart->activeSelf());
    EXPECT_TRUE(yard.player->activeSelf());
    EXPECT_EQ(yard.player->transform.position(), yard.markers[2]->transform.position());
    EXPECT_EQ(yard.player->transform.rotation(), yard.markers[2]->transform.rotation());
    for (eng::CanvasGroup* g : yard.officeUi) {
        EXPECT_EQ(g->alpha, 0.0f);
        EXPECT_FALSE(g->interactable);
        EXPECT_FALSE(g->blocksRaycasts);
    }
    // Only the view in use is checked: from the monitor its canvas goes and no camera is shown,
    // from the office the room canvas and the room camera go.
    if (GetParam().monitorUp) {
        EXPECT_FALSE(yard.gameCanvas->activeSelf());
        EXPECT_EQ(yard.shownCamera(), -1);
    } else {
        EXPECT_FALSE(yard.roomCanvas->activeSelf());
        EXPECT_FALSE(yard.roomCamera->gameObject()->activeSelf());
    }
    ASSERT_NE(PelkoKTSpawn2::instance, nullptr);
    // The number to send is the night's kill target, 12 on night 3, so killing everyone sent is
    // just enough for the exit.
    EXPECT_EQ(PelkoKTSpawn2::instance->maxSpawn, 12);
    EXPECT_EQ(PelkoKTSpawn2::instance->transform().position(), (eng::Vec3{0.0f, 0.0f, 40.0f}));

    yard.seconds(yard_test::kAnswerSeconds + 1.0);
    EXPECT_FALSE(yard.death->dying());
}

INSTANTIATE_TEST_SUITE_P(Views, AcceptedStart,
                         ::testing::Values(StartCase{"fromTheOffice", false}, StartCase{"fromTheMonitor", true}),
                         testing_support::ByName{});

TEST(AcceptedStart, WithoutStartMarkersKeepsThePlayersPoseAndSaysSoOnce) {
    Yard yard;
    storeNight(yard, 1);
    yard.defence->startPosition.clear();
    // Read before the start, to be compared with afterwards: with no marker to go to, the start is
    // still accepted and the player stays where the rig put it.
    const eng::Vec3 before = yard.player->transform.position();
    warnedAndStarted(yard);
    EXPECT_TRUE(yard.defence->scream2);
    EXPECT_EQ(yard.player->transform.position(), before);
    EXPECT_EQ(eng::Log::count("startPosition is missing"), 1);
}

// The countdown of an answered warning must not reach into a later one.
TEST(AcceptedStart, StopsTheAnsweredWarningsCountdown) {
    Yard yard;
    // Night 0 has no row, so the one kill and the fixed interval of 1 s set here survive the start
    // of the scene. The first warning comes at about 1 s and the second at about 2 s. A countdown
    // left over from the first would kill at about 31 s, while the check below is made at about
    // 31.9 s and the rightful death falls at about 32 s.
    storeNight(yard, 0);
    yard.defence->targetKills = 1;
    yard.defence->napad_time = {1.0f, 1.0f};
    yard.defence->timerWaiting = 30.0f;
    ASSERT_TRUE(yard.untilWarned());
    yard.defence->startShoot();
    yard.defence->killplus();
    yard.defence->exitShoot();
    ASSERT_TRUE(yard.untilWarned());  // the second warning, about 1 s later
    yard.seconds(30.0 - 0.1);         // past the end of the first warning's 30 s
    EXPECT_FALSE(yard.death->dying());
    yard.seconds(0.2);
    EXPECT_TRUE(yard.death->dying());
}

// ---------------------------------------------------------------- the night is over

struct OverCase {
    const char* name;
    void (*end)(Yard&);
};

class NightOver : public ::testing::TestWithParam<OverCase> {};

// The night ends one frame in, while the first interval is still running. Waiting 200 s outlasts
// the longest draw of night 1, 180 s, so a warning that was merely late would also be caught.
TEST_P(NightOver, BringsNoWarning) {
    Yard yard;
    storeNight(yard, 1);
    yard.frames(1);
    GetParam().end(yard);
    yard.seconds(200.0);
    EXPECT_FALSE(yard.predupr->activeSelf());
    EXPECT_FALSE(yard.buttonStart->activeSelf());
}

TEST_P(NightOver, RefusesAStartOfAWarningAlreadyShown) {
    Yard yard;
    storeNight(yard, 1);
    ASSERT_TRUE(yard.untilWarned());
    GetParam().end(yard);
    yard.defence->startShoot();
    EXPECT_FALSE(yard.defence->scream2);
    EXPECT_FALSE(yard.player->activeSelf());
    // No instance means the refusal came before a spawner was copied into the yard.
    EXPECT_EQ(PelkoKTSpawn2::instance, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ends, NightOver,
                         ::testing::Values(OverCase{"deathSequence", [](Yard& y) { y.death->death(); }},
                                           OverCase{"won",
                                                    [](Yard& y) {
                                                        y.energy->gameWinner = true;
                                                        y.energy->winGame = true;
                                                    }}),
                         testing_support::ByName{});

// ---------------------------------------------------------------- kills and the exit

TEST(Kills, ShowTheExitExactlyAtTheNightsTarget) {
    Yard yard;
    storeNight(yard, 1);
    warnedAndStarted(yard);
    // Night 1 asks for 7 kills, so the loop makes six that must leave the exit hidden and the call
    // after it makes the seventh.
    for (int k = 1; k < 7; ++k) {
        yard.defence->killplus();
        EXPECT_FALSE(yard.buttonExit->activeSelf()) << "after kill " << k;
    }
    yard.defence->killplus();
    EXPECT_TRUE(yard.buttonExit->activeSelf());
}

TEST(Kills, TheLastAttackerSentBringsTheExitWithNoneLeftRunning) {
    Yard yard;
    storeNight(yard, 1);
    warnedAndStarted(yard);
    // The seventh attacker comes at 7 * 2 = 14 s; the extra second keeps the check clear of that
    // step.
    yard.seconds(7 * yard_test::kSpawnEvery + 1.0);
    auto sent = yard.attackers();
    ASSERT_EQ(sent.size(), 7u);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_FALSE(yard.buttonExit->activeSelf()) << "before hit " << i + 1;
        sent[i]->OnTriggerEnter(yard.toucher(AI::kBulletTag));
    }
    EXPECT_TRUE(yard.buttonExit->activeSelf());
    // Read before any more time passes: after the wait below the attackers are gone, and these
    // pointers must not be used again. That wait covers three spawn steps, so an eighth attacker
    // would have had time to come.
    for (AI* ai : sent) EXPECT_TRUE(ai->death);
    yard.seconds(yard_test::kSpawnEvery * 3);
    EXPECT_EQ(yard.attackers().size(), 0u);  // the dead are gone and nobody else came
}

struct ExitCase {
    const char* name;
    int saved;
    std::optional<int> custom;
    int day;
};

class Exit : public ::testing::TestWithParam<ExitCase> {};

// The day goes back to the saved night even when a custom night was played, with saved night 5
// turning into 4: save 2 with custom 5 gives 2, save 5 with custom 1 gives 4. No kill is made
// first, so leaving does not depend on reaching the target.
TEST_P(Exit, RestoresTheStoryNightsVorlan) {
    const ExitCase& c = GetParam();
    Yard yard;
    storeNight(yard, c.saved, c.custom);
    editorValues(yard);
    warnedAndStarted(yard);
    // Makes sure the start really moved the day to 1, or the check after the exit could pass on a
    // value that never changed.
    ASSERT_EQ(yard.cctv->day, 1);
    yard.defence->exitShoot();
    EXPECT_EQ(yard.cctv->day, c.day);
}

INSTANTIATE_TEST_SUITE_P(Nights, Exit,
                         ::testing::Values(ExitCase{"night3", 3, {}, 3}, ExitCase{"night5GoesOnAsNight4", 5, {}, 4},
                                           ExitCase{"night6", 6, {}, 6}, ExitCase{"night9", 9, {}, 9},
                                           ExitCase{"customNightRestoresTheSavedNight", 2, 5, 2},
                                           ExitCase{"customNightOnSavedNight5", 5, 1, 4}),
                         testing_support::ByName{});

TEST(Exit, BringsTheOfficeBackAndSchedulesTheNextAttack) {
    Yard yard;
    storeNight(yard, 0);
    yard.defence->targetKills = 1;
    yard.defence->napad_time = {5.0f, 5.0f};
    warnedAndStarted(yard);
    yard.defence->killplus();
    // The name is copied now because the spawner is gone one frame after the exit.
    const std::string copy = PelkoKTSpawn2::instance->gameObject()->name;
    yard.defence->exitShoot();

    EXPECT_FALSE(yard.defence->scream2);
    EXPECT_TRUE(yard.defence->startingShoot);
    // The exit keeps the count; it is the next accepted start that sets it to zero.
    EXPECT_EQ(yard.defence->kills, 1);
    EXPECT_FALSE(yard.player->activeSelf());
    EXPECT_FALSE(yard.buttonExit->activeSelf());
    EXPECT_TRUE(yard.roomCanvas->activeSelf());
    EXPECT_TRUE(yard.roomCamera->gameObject()->activeSelf());
    for (eng::CanvasGroup* g : yard.officeUi) {
        EXPECT_EQ(g->alpha, 1.0f);
        EXPECT_TRUE(g->interactable);
        EXPECT_TRUE(g->blocksRaycasts);
    }
    yard.frames(1);
    EXPECT_EQ(PelkoKTSpawn2::instance, nullptr);
    EXPECT_EQ(yard.world.find(copy), nullptr);

    // The next interval runs from the exit. One frame has passed since then, so this stops about
    // two frames short of 5 s and the three frames after it end about one frame beyond.
    yard.seconds(5.0 - 3 * kFrame);
    EXPECT_FALSE(yard.predupr->activeSelf());
    yard.frames(3);
    EXPECT_TRUE(yard.predupr->activeSelf());
}

TEST(Exit, FromTheMonitorTurnsTheLastCameraBackOn) {
    Yard yard;
    storeNight(yard, 1);
    yard.world.random().queueFloat(0.0f);
    ASSERT_TRUE(yard.untilWarned());
    yard.cctv->Open();
    yard.seconds(2.0);
    yard.cctv->ToggleCamera(1);
    // Gives the room change time to finish, since a start pressed in the middle of one is refused.
    // Camera 1 is chosen so that coming back to it differs from falling back to camera 0.
    yard.seconds(1.0);
    yard.defence->startShoot();
    ASSERT_EQ(yard.shownCamera(), -1);
    yard.defence->exitShoot();
    EXPECT_EQ(yard.shownCamera(), 1);
    EXPECT_TRUE(yard.gameCanvas->activeSelf());
}

// ---------------------------------------------------------------- missing pieces

TEST(MissingPieces, AKitchenlessOfficeStartsAndSaysSoOnce) {
    Yard yard(yard_test::Without{.kitchen = true});
    storeNight(yard, 1);
    warnedAndStarted(yard);
    EXPECT_TRUE(yard.defence->scream2);
    // The count covers the whole run up to the start, about 90 s of frames, so a message repeated
    // every frame would fail here.
    EXPECT_EQ(eng::Log::count("Pirozhok is missing"), 1);
}

TEST(MissingPieces, ASpawnerlessStartSendsNothingAndSaysSoOnce) {
    Yard yard(yard_test::Without{.spawner = true});
    storeNight(yard, 1);
    warnedAndStarted(yard);
    EXPECT_TRUE(yard.defence->scream2);
    // Time for fifteen spawn steps. The exit afterwards has no spawner copy to remove and must
    // still end the attack.
    yard.seconds(30.0);
    EXPECT_TRUE(yard.attackers().empty());
    yard.defence->exitShoot();
    EXPECT_FALSE(yard.defence->scream2);
    EXPECT_EQ(eng::Log::count("spawner is missing"), 1);
}

} // namespace
