// The Vorlan: where he is placed, how he steps, his wait at the doors and how it ends.
#include <gtest/gtest.h>

#include "game/PrefKeys.h"
#include "tests/game/cctv/CctvRig.h"
#include "tests/support/CaseName.h"

using cctv_test::Rig;

namespace {

// A rig one frame in, the night set up (night 1, level 1), before his appearance.
struct Ready : Rig {
    // The night number has to be stored before the first frame runs, because that frame reads it
    // and sets the level and his timings from it. Tests that want another level overwrite day
    // afterwards.
    explicit Ready(int rooms = 8, int night = 1) : Rig(rooms) {
        world.prefs().setInt(pref::kSave, night);
        frames(1);
    }
    void place(int v) { cctv->VorlanPosition(v); }
    // Takes one step at once instead of waiting for the walking loop, with its draw fixed to a. If
    // he is waiting at the doors nothing is drawn, and the value stays queued for the next draw.
    void step(int a) {
        world.random().queueInt(a);
        cctv->MoveVorlanRandomly();
    }
    // For a step taken while vorlanFalse is set, which draws twice: first the usual step draw,
    // whose value then does not decide the move, and then r, the number of rooms he falls back.
    void stepBack(int a, int r) {
        world.random().queueInt(a);
        world.random().queueInt(r);
        cctv->MoveVorlanRandomly();
    }
    int doorsShown() const { return (doors[0]->activeSelf() ? 1 : 0) + (doors[1]->activeSelf() ? 1 : 0); }
};

struct Placing {
    const char* name;
    int asked;
    int drawn;     // queued for the draw the rule makes, if any
    int expected;  // 8: the doors
};

class VorlanPlacing : public ::testing::TestWithParam<Placing> {};
using testing_support::PrintTo;

} // namespace

TEST_P(VorlanPlacing, PlacesHimInOneRoomOrAtOneDoor) {
    const Placing p = GetParam();
    Ready rig;
    // Queued for each row, though only the doors and the positions past them make a draw. For the
    // plain rooms the value is left over and goes away with the rig.
    rig.world.random().queueInt(p.drawn);
    rig.place(p.asked);
    EXPECT_EQ(rig.cctv->vorlanPosition, p.expected);
    // At the doors the draw picks the door, so the same number must come back as vorlanDoorIndex,
    // with that one door figure lit and no room figure left on. Past the doors the draw picks a
    // room instead: asked for 9 with 6 drawn, he stands in room 6.
    if (p.expected == 8) {
        EXPECT_EQ(rig.figuresShown(), 0);
        EXPECT_EQ(rig.cctv->vorlanDoorIndex, p.drawn);
        EXPECT_EQ(rig.doorsShown(), 1);
        EXPECT_TRUE(rig.doors[static_cast<std::size_t>(p.drawn)]->activeSelf());
    } else {
        EXPECT_EQ(rig.figuresShown(), 1);
        EXPECT_TRUE(rig.figureShown(p.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(CCTV, VorlanPlacing,
                         ::testing::Values(Placing{"belowTheFirstRoom", -3, 0, 0}, Placing{"firstRoom", 0, 0, 0},
                                           Placing{"middleRoom", 5, 0, 5}, Placing{"lastRoom", 7, 0, 7},
                                           Placing{"doors_door0", 8, 0, 8}, Placing{"doors_door1", 8, 1, 8},
                                           Placing{"pastTheDoors_room6", 9, 6, 6}, Placing{"farPastTheDoors_room2", 40, 2, 2}),
                         testing_support::ByName{});

TEST(Vorlan, PlacingInARoomLeavesTheDoorFiguresAlone) {
    Ready rig;
    rig.world.random().queueInt(1);
    rig.place(8);
    // Placing him in a room switches room figures only. The door figure stays lit until the wait
    // at the doors ends, so code that moves him away from the doors early must hide it itself.
    rig.place(3);
    EXPECT_TRUE(rig.doors[1]->activeSelf());
    EXPECT_TRUE(rig.figureShown(3));
}

TEST(Vorlan, TheStepDrawSendsHimBackStaysOrForward) {
    struct Case {
        int level;
        int a;
        int expected;  // from room 3
    };
    // The draw is [-2, level + 3): two values back, one stays, level + 2 forward; a queued
    // value outside that range is clamped in, so the ends show the range.
    for (Case c : {Case{1, -2, 2}, Case{1, -1, 2}, Case{1, 0, 3}, Case{1, 1, 4}, Case{1, 3, 4}, Case{5, 7, 4}, Case{1, -9, 2}}) {
        Ready rig;
        // Changing the level here widens the step draw without replaying the night set-up. At
        // level 5 the range is [-2, 8), so 7 is its top value, and it still moves him a single
        // room, from 3 to 4.
        rig.cctv->day = c.level;
        rig.place(3);
        rig.step(c.a);
        EXPECT_EQ(rig.cctv->vorlanPosition, c.expected) << "level " << c.level << " a " << c.a;
        EXPECT_TRUE(rig.figureShown(c.expected));
    }
}

TEST(Vorlan, StayingPutPlacesNothing) {
    Ready rig;
    rig.place(3);
    // Hidden by hand, so that any placing would light it again. A draw of 0 must leave it dark.
    rig.rooms[3].figure->SetActive(false);
    rig.step(0);
    EXPECT_EQ(rig.cctv->vorlanPosition, 3);
    EXPECT_FALSE(rig.figureShown(3));
}

TEST(Vorlan, TheStepDrawCoversEveryValueOfItsRange) {
    // Level 1: six values, -2 to 3; level 5: ten, -2 to 7.
    for (int level : {1, 5}) {
        Ready rig;
        rig.cctv->day = level;
        int back = 0, stay = 0, forward = 0;
        // Enough steps that any seed lands within the bounds (about five deviations).
        for (int i = 0; i < 40000; ++i) {
            // Put back before each draw, so every step starts from the same room and he never gets
            // to the doors, where steps stop drawing.
            rig.cctv->vorlanPosition = 3;
            rig.cctv->MoveVorlanRandomly();
            int p = rig.cctv->vorlanPosition;
            (p == 2 ? back : p == 3 ? stay : forward)++;
        }
        // At level 1 there are 6 values, giving shares of 2/6 back, 1/6 staying and 3/6 forward;
        // at level 5 there are 10, giving 0.2, 0.1 and 0.7.
        const double n = 40000.0, values = level + 5;
        EXPECT_NEAR(back / n, 2 / values, 0.012) << "level " << level;
        EXPECT_NEAR(stay / n, 1 / values, 0.012) << "level " << level;
        EXPECT_NEAR(forward / n, (level + 2) / values, 0.012) << "level " << level;
    }
}

TEST(Vorlan, ABackStepFromTheFirstRoomPlacesHimThereAgain) {
    Ready rig;
    rig.place(0);
    // Unlike a draw of 0, a step back from room 0 does place him: position -1 is raised to 0 and
    // the figure lights again. Hiding it first makes the two cases differ.
    rig.rooms[0].figure->SetActive(false);
    rig.step(-1);
    EXPECT_EQ(rig.cctv->vorlanPosition, 0);
    EXPECT_TRUE(rig.figureShown(0));
}

TEST(Vorlan, FromTheLastRoomHeReachesTheDoorsAndWaitsWithoutMoving) {
    Ready rig;
    rig.place(7);
    rig.step(1);
    EXPECT_EQ(rig.cctv->vorlanPosition, 8);
    EXPECT_TRUE(rig.cctv->vorlanWaiting);
    EXPECT_EQ(rig.doorsShown(), 1);
    rig.step(-2);
    rig.step(3);
    EXPECT_EQ(rig.cctv->vorlanPosition, 8);
    EXPECT_EQ(rig.world.random().queued(), 2u);  // a waiting step does not even draw
}

TEST(Vorlan, PoisonedHeNeverMovesThoughTheLoopRuns) {
    Ready rig;
    rig.cctv->otrav = true;
    rig.seconds(35.1);
    EXPECT_TRUE(rig.figureShown(0));
    // One forward draw for each of the ten steps of 6 s that fit into the next 60 s. Without otrav
    // they would carry him out of room 0.
    for (int i = 0; i < 10; ++i) rig.world.random().queueInt(3);
    rig.seconds(60.0);
    EXPECT_EQ(rig.cctv->vorlanPosition, 0);
}

// ---- the door wait

namespace {

// Brings him to the doors with a wait of exactly `wait` seconds.
void toTheDoors(Ready& rig, float wait) {
    // Equal ends leave the range a single value, so the tests can stop just before and just after
    // the wait runs out. It is set before the step that brings him to the doors.
    rig.cctv->idleDoorFrequency = {wait, wait};
    rig.place(7);
    rig.step(1);
    ASSERT_TRUE(rig.cctv->vorlanWaiting);
}

// What the door-kick defence does for one delivery.
void deliver(CCTV* cctv, bool tea) {
    // A delivery made while he is not at the doors leaves no mark. Each kind has its own flag, so
    // the same one twice sets one flag twice, and isHideGG needs both.
    if (!cctv->vorlanWaiting) return;
    (tea ? cctv->vexoKick : cctv->pelkoKick) = true;
    if (cctv->vexoKick && cctv->pelkoKick) cctv->isHideGG = true;
}

} // namespace

TEST(Vorlan, BothDeliveriesInEitherOrderSendHimBackUnseen) {
    for (bool teaFirst : {true, false}) {
        Ready rig;
        toTheDoors(rig, 10.0f);
        rig.seconds(3.0);
        deliver(rig.cctv, teaFirst);
        deliver(rig.cctv, !teaFirst);
        rig.seconds(7.05);  // the wait ends
        EXPECT_EQ(rig.doorsShown(), 0);
        EXPECT_TRUE(rig.cctv->vorlanWaiting);  // leaving takes a second
        EXPECT_FALSE(rig.death->dying());

        // The room he withdraws to. The 1.05 s that follow cover the second that leaving takes.
        rig.world.random().queueInt(4);
        rig.seconds(1.05);
        EXPECT_FALSE(rig.cctv->vorlanWaiting);
        EXPECT_TRUE(rig.cctv->vorlanFalse);
        EXPECT_FALSE(rig.cctv->vexoKick);
        EXPECT_FALSE(rig.cctv->pelkoKick);
        EXPECT_FALSE(rig.cctv->isHideGG);
        EXPECT_EQ(rig.cctv->vorlanPosition, 4);
        // He has a position but no figure: the withdrawal sets vorlanPosition without placing him,
        // and vorlanFalse makes his next step the one that shows him again.
        EXPECT_EQ(rig.figuresShown(), 0);
        EXPECT_EQ(rig.doorsShown(), 0);

        // His next step falls back 0 to 4 rooms; the usual step draw is still made first.
        rig.stepBack(1, 3);
        // Three rooms back from 4 is room 1. The step also clears vorlanFalse, so he falls back
        // once per withdrawal.
        EXPECT_EQ(rig.cctv->vorlanPosition, 1);
        EXPECT_TRUE(rig.figureShown(1));
        EXPECT_FALSE(rig.cctv->vorlanFalse);
        EXPECT_FALSE(rig.death->dying());
    }
}

TEST(Vorlan, TheWithdrawalRoomIsThreeFourOrFive) {
    Ready rig;
    bool seen[8] = {};
    // With three equally likely rooms, 60 rounds miss one of them less than once in a billion
    // runs.
    for (int i = 0; i < 60; ++i) {
        toTheDoors(rig, 0.5f);
        rig.cctv->isHideGG = true;
        rig.seconds(1.6);
        ASSERT_FALSE(rig.cctv->vorlanWaiting);
        seen[rig.cctv->vorlanPosition] = true;
        // Cleared by hand because the next round steps from room 7 to the doors; with the flag set
        // that step would be a fall back.
        rig.cctv->vorlanFalse = false;
    }
    EXPECT_TRUE(seen[3] && seen[4] && seen[5]);
    EXPECT_FALSE(seen[0] || seen[1] || seen[2] || seen[6] || seen[7]);
}

TEST(Vorlan, AFallBackNeverGoesBelowTheFirstRoom) {
    Ready rig;
    rig.cctv->vorlanFalse = true;
    rig.cctv->vorlanPosition = 3;
    rig.stepBack(1, 4);
    // Four rooms back from 3 would be -1, which is raised to the first room.
    EXPECT_EQ(rig.cctv->vorlanPosition, 0);
    EXPECT_TRUE(rig.figureShown(0));
}

TEST(Vorlan, WithFewRoomsAFallBackCanLandAtTheDoorsOrInARandomRoom) {
    {
        // With four rooms the doors are position 4, so withdrawal positions 4 and 5 are not rooms
        // here: 4 is the doors and 5 lies past them. Falling back 0 rooms from 4 therefore starts
        // a new wait at a door.
        Ready rig(4);
        rig.cctv->vorlanFalse = true;
        rig.cctv->vorlanPosition = 4;
        rig.world.random().queueInt(0);  // step draw
        rig.world.random().queueInt(0);  // no rooms back
        rig.world.random().queueInt(1);  // the door
        rig.cctv->MoveVorlanRandomly();
        EXPECT_EQ(rig.cctv->vorlanPosition, 4);
        EXPECT_TRUE(rig.cctv->vorlanWaiting);
        EXPECT_TRUE(rig.doors[1]->activeSelf());
    }
    {
        Ready rig(4);
        rig.cctv->vorlanFalse = true;
        rig.cctv->vorlanPosition = 5;
        rig.world.random().queueInt(0);
        rig.world.random().queueInt(0);
        // Position 5 is past the doors, so the third draw picks a room, not a door, and no wait
        // begins.
        rig.world.random().queueInt(2);  // the random room
        rig.cctv->MoveVorlanRandomly();
        EXPECT_EQ(rig.cctv->vorlanPosition, 2);
        EXPECT_FALSE(rig.cctv->vorlanWaiting);
        EXPECT_TRUE(rig.figureShown(2));
    }
}

TEST(Vorlan, OneDeliveryOrTheSameOneTwiceEndsInTheKill) {
    for (int deliveries : {0, 1, 2}) {
        Ready rig;
        toTheDoors(rig, 10.0f);
        // Both deliveries are tea, so two of them still set only one of the two flags and the wait
        // ends as it does with none.
        for (int i = 0; i < deliveries; ++i) deliver(rig.cctv, true);
        rig.seconds(9.9);
        EXPECT_FALSE(rig.death->dying());
        rig.seconds(0.2);
        EXPECT_TRUE(rig.death->dying()) << deliveries << " deliveries";
        EXPECT_EQ(rig.world.prefs().getInt(pref::kDeathCount, 0), 1);
        EXPECT_FALSE(rig.cctv->allowAIMovement);
        EXPECT_EQ(rig.doorsShown(), 0);
    }
}

TEST(Vorlan, TheKillStopsEverySequenceOfTheDeskAndHappensOnce) {
    Ready rig;
    rig.seconds(35.1);  // he is out and stepping
    rig.cctv->Open();   // and the monitor is coming up
    // One frame lets the opening begin, so the kill interrupts it halfway.
    rig.frames(1);
    rig.cctv->deathGG();
    const int where = rig.cctv->vorlanPosition;
    for (int i = 0; i < 20; ++i) rig.world.random().queueInt(3);
    rig.seconds(2.0);
    EXPECT_EQ(rig.cctv->vorlanPosition, where);
    EXPECT_FALSE(rig.gameCanvas->activeSelf());
    EXPECT_FALSE(rig.cctv->allowInteractions);  // the stopped opening left it so

    // A second kill must change nothing: the stored death count stays at 1.
    rig.cctv->deathGG();
    EXPECT_EQ(rig.world.prefs().getInt(pref::kDeathCount, 0), 1);
}

TEST(Vorlan, AKillAtTheDoorsClearsTheDefenceModeFirstSoTheOfficeScreamerShows) {
    Ready rig;
    auto* defence = rig.world.create("DefensePelkoManag")->AddComponent<DefensePelkoManag>();
    defence->scream2 = true;
    toTheDoors(rig, 1.0f);
    rig.world.random().queueFloat(1.0f);
    rig.seconds(1.05);
    EXPECT_TRUE(rig.death->dying());
    EXPECT_FALSE(defence->scream2);
    // The same index x picks from the office and the street screamers, so checking both arrays at
    // x tells which set the kill used.
    EXPECT_TRUE(rig.screamers[static_cast<std::size_t>(rig.death->x)]->activeSelf());
    EXPECT_FALSE(rig.streetScreamers[static_cast<std::size_t>(rig.death->x)]->activeSelf());
    EXPECT_EQ(rig.world.prefs().getInt(pref::kDeathCount, 0), 1);
}

TEST(Vorlan, WithoutTheDefenceModeItsFlagReadsFalse) {
    // Checked before the rig is built, so the kill below really runs without a defence object and
    // not with one left by an earlier test.
    EXPECT_EQ(DefensePelkoManag::instance, nullptr);
    Ready rig;
    toTheDoors(rig, 1.0f);
    rig.seconds(1.05);
    EXPECT_TRUE(rig.death->dying());
}

TEST(Vorlan, TheHuntRuleKillsWhenThePlayerIsNotHidden) {
    struct Case {
        bool hunt;
        bool hide;
        bool kills;
    };
    for (Case c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        Ready rig;
        rig.cctv->isHunt = c.hunt;
        // Sets isHideGG and applies the hunt rule in the same call, so coming out of hiding during
        // a hunt kills at once.
        rig.cctv->changeHideGG(c.hide);
        EXPECT_EQ(rig.cctv->isHideGG, c.hide);
        EXPECT_EQ(rig.death->dying(), c.kills);
    }
    for (Case c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        Ready rig;
        rig.cctv->isHunt = c.hunt;
        // Writing the field directly applies no rule; the kill has to come from chekHunt below.
        rig.cctv->isHideGG = c.hide;
        rig.cctv->chekHunt();
        EXPECT_EQ(rig.death->dying(), c.kills);
    }
}
