// Doors, lights, the view turns and the monitor controls of RoomControls, with lookTimer.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/office/OfficeRig.h"
#include "tests/support/CaseName.h"

using office_test::Rig;

namespace {

// Which of the four view controls show: camButton, pirogButton, leftButton, rightButton.
std::vector<bool> controlsShown(Rig& rig) {
    // The order must match expectedControls(), because the two vectors are compared whole.
    return {rig.rc->camButton->activeSelf(), rig.rc->pirogButton->activeSelf(), rig.rc->leftButton->activeSelf(),
            rig.rc->rightButton->activeSelf()};
}

// Facing away from the front has two codes, 2 after two right turns and -2 after two left turns,
// and both must show pirogButton. The other three controls each belong to a single code.
std::vector<bool> expectedControls(int camPos) {
    return {camPos == 0, camPos == 2 || camPos == -2, camPos == -1, camPos == 1};
}

struct TurnCase {
    const char* name;
    bool right;
    // The camPos expected after each of the four turns. The sign flips on the way round: -2 is
    // followed by 1 when turning left, and 2 by -1 when turning right.
    std::vector<int> visits;
};

class ViewTurns : public ::testing::TestWithParam<TurnCase> {};
using testing_support::PrintTo;

} // namespace

TEST_P(ViewTurns, FourTurnsComeBackToFrontShowingExactlyTheFacingsControl) {
    const TurnCase& c = GetParam();
    Rig rig;
    rig.holdClock();
    rig.holdDrain();
    rig.frames(1);
    EXPECT_EQ(controlsShown(rig), expectedControls(0));
    for (int expected : c.visits) {
        if (c.right) {
            rig.rc->OnRightButtonClick();
        } else {
            rig.rc->OnLeftButtonClick();
        }
        // Checked before another frame runs, so the click itself has to update the position, the
        // animator and the controls.
        EXPECT_EQ(rig.rc->camPos, expected);
        EXPECT_EQ(rig.rc->cameraAnimator->GetInteger(RoomControls::kCamRotate), expected);
        EXPECT_EQ(controlsShown(rig), expectedControls(expected)) << "at " << expected;
        // 30 frames, longer than the 0.41 s turn lock, so the next click of the loop is accepted.
        rig.seconds(0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(RoomControls, ViewTurns,
                         ::testing::Values(TurnCase{"left", false, {-1, -2, 1, 0}}, TurnCase{"right", true, {1, 2, -1, 0}}),
                         testing_support::ByName{});

TEST(ViewTurns, ASecondTurnWithinTheLockIsIgnored) {
    Rig rig;
    rig.frames(1);
    rig.rc->OnRightButtonClick();
    EXPECT_TRUE(rig.look->CameraMove);
    // 24 frames, just short of the lock's end, so the next click must be dropped. The final turn
    // giving 2 shows that one accepted click moves the view one place.
    rig.seconds(0.4);
    rig.rc->OnRightButtonClick();
    EXPECT_EQ(rig.rc->camPos, 1);
    rig.seconds(0.05);  // 0.45 s: the 0.41 s lock is over
    EXPECT_FALSE(rig.look->CameraMove);
    rig.rc->OnRightButtonClick();
    EXPECT_EQ(rig.rc->camPos, 2);
}

TEST(ViewTurns, AnUnknownCodeHidesTheMonitorAndKitchenControls) {
    Rig rig;
    rig.frames(1);
    // The turns tested above stay between -2 and 2, so an unknown code has to be written into the
    // field. All four controls must then be hidden.
    rig.rc->camPos = 5;
    rig.rc->chekPos();
    EXPECT_EQ(controlsShown(rig), (std::vector<bool>{false, false, false, false}));
}

// The second toggle comes at 0.5 s and is ignored, the third at 0.65 s and is accepted, so the
// lock must end between the two. It also shows that an ignored toggle does not start the lock
// again.
TEST(Doors, TwoTogglesWithinTheLockToggleOnceAThirdAfterItTogglesAgain) {
    for (bool right : {false, true}) {
        // A fresh rig for each side, so the lock and door state of one pass cannot reach the
        // other.
        Rig rig;
        rig.frames(1);
        auto toggle = [&] {
            if (right) {
                rig.rc->OnRightDoorClick();
            } else {
                rig.rc->OnLeftDoorClick();
            }
        };
        auto shut = [&] { return right ? rig.rightShut() : rig.leftShut(); };
        // These flags are true while the door is shut, in step with kClose, despite the word Open
        // in their names.
        auto flag = [&] { return right ? rig.rc->doorRightOpen : rig.rc->doorLeftOpen; };
        toggle();
        EXPECT_TRUE(shut());
        EXPECT_TRUE(flag());
        rig.seconds(0.5);
        toggle();
        EXPECT_TRUE(shut()) << "within the lock";
        rig.seconds(0.15);
        toggle();
        EXPECT_FALSE(shut()) << "after the lock";
        EXPECT_FALSE(flag());
    }
}

TEST(Lights, ToggleWithoutALockAndMirrorTheirParameter) {
    Rig rig;
    rig.frames(1);
    rig.rc->OnLeftLightClick();
    EXPECT_TRUE(rig.leftLit());
    EXPECT_TRUE(rig.rc->lightLeftOpen);
    // No frame runs between the two clicks, so a lock of any length would make this one fail.
    rig.rc->OnLeftLightClick();
    EXPECT_FALSE(rig.leftLit());
    EXPECT_FALSE(rig.rc->lightLeftOpen);
    rig.rc->OnRightLightClick();
    EXPECT_TRUE(rig.rightLit());
    EXPECT_TRUE(rig.rc->lightRightOpen);
}

// Power use follows what is switched on: 1 + shut doors + lit lights, never below 1.
TEST(Usage, FollowsShutDoorsAndLitLights) {
    Rig rig;
    rig.frames(1);
    EXPECT_EQ(rig.energy->usage, 1);
    rig.rc->OnLeftDoorClick();
    EXPECT_EQ(rig.energy->usage, 2);
    // Clicked right after the left door with no wait, so the two doors must not share one lock.
    rig.rc->OnRightDoorClick();
    EXPECT_EQ(rig.energy->usage, 3);
    rig.rc->OnLeftLightClick();
    rig.rc->OnRightLightClick();
    EXPECT_EQ(rig.energy->usage, 5);
    // Lets both door locks run out; otherwise the clicks that open the doors would be ignored and
    // usage would stay too high.
    rig.seconds(0.7);
    rig.rc->OnRightDoorClick();  // opening the right door
    EXPECT_EQ(rig.energy->usage, 4);
    rig.rc->OnLeftDoorClick();
    rig.rc->OnLeftLightClick();
    rig.rc->OnRightLightClick();
    EXPECT_EQ(rig.energy->usage, 1);
    rig.seconds(0.7);
    // Shuts and opens the right door once more, to show that usage comes back to 1 and does not
    // drift with repeated toggles.
    rig.rc->OnRightDoorClick();
    rig.seconds(0.7);
    rig.rc->OnRightDoorClick();
    EXPECT_EQ(rig.energy->usage, 1);
}

TEST(Monitor, RaisingPlaysOpenTVUnlessThePowerIsOut) {
    Rig rig;
    rig.frames(1);
    rig.rc->OnOpenTVClick();
    EXPECT_EQ(rig.rc->cameraAnimator->currentState(), RoomControls::kOpenTV);
    EXPECT_EQ(rig.played("aud_error"), 0);

    // Lowering first leaves kCloseTV as the state, which a wrongly accepted raise would change.
    // The refused click must keep it and play aud_error once.
    rig.rc->OnCloseTVClick();
    EXPECT_EQ(rig.rc->cameraAnimator->currentState(), RoomControls::kCloseTV);
    rig.energy->no_energy = true;
    rig.rc->OnOpenTVClick();
    EXPECT_EQ(rig.rc->cameraAnimator->currentState(), RoomControls::kCloseTV);
    EXPECT_EQ(rig.played("aud_error"), 1);
}

TEST(Monitor, AnimationEventsFireTheirLists) {
    Rig rig;
    rig.frames(1);
    int opened = 0, closed = 0, view = 0;
    rig.rc->onTVOpen.add([&] { ++opened; });
    rig.rc->onTVClose.add([&] { ++closed; });
    rig.rc->onTelevisionViewClick.add([&] { ++view; });
    rig.rc->OnTVOpen();
    rig.rc->OnTVClose();
    // Called twice so that its count differs from the other two, which would expose an event wired
    // to the wrong list.
    rig.rc->OnTVClose();
    rig.rc->AllowCameraMove();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(view, 1);
}
