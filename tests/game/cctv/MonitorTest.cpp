// The camera monitor of the office desk: raising, lowering and switching rooms.
#include <gtest/gtest.h>

#include "tests/game/cctv/CctvRig.h"

using cctv_test::Rig;

namespace {

// Raises the monitor and waits out its start-up (0.7 s of sound, 0.5 s of static).
void raise(Rig& rig) {
    // Needs power and no opening or switch in progress, or Open is refused. The 1.25 s wait leaves
    // a few frames to spare after the 1.2 s start-up.
    rig.cctv->Open();
    rig.seconds(1.25);
}

} // namespace

TEST(Monitor, FirstRaisingRunsSoundThenStaticThenShowsRoomZero) {
    Rig rig;
    rig.frames(1);
    rig.cctv->Open();
    EXPECT_TRUE(rig.cctv->tv_bool);
    EXPECT_FALSE(rig.cctv->allowInteractions);
    EXPECT_EQ(rig.played("open"), 1);
    EXPECT_FALSE(rig.noise->activeSelf());

    // Just past the 0.7 s of sound: the static is on, but neither the monitor's canvas nor a room
    // picture is there yet.
    rig.seconds(0.72);
    EXPECT_TRUE(rig.noise->activeSelf());
    EXPECT_FALSE(rig.gameCanvas->activeSelf());
    EXPECT_EQ(rig.shownCamera(), -1);

    // Brings the total to about 1.24 s, past the end of the static. The office view, ear and
    // canvas must go off in the same change that turns room 0 on, so that two listeners are not
    // left active together.
    rig.seconds(0.52);
    EXPECT_FALSE(rig.noise->activeSelf());
    EXPECT_TRUE(rig.gameCanvas->activeSelf());
    EXPECT_FALSE(rig.roomCanvas->activeSelf());
    EXPECT_FALSE(rig.roomCamera->enabled());
    EXPECT_FALSE(rig.officeEar->enabled());
    EXPECT_EQ(rig.shownCamera(), 0);
    EXPECT_TRUE(rig.rooms[0].view->audList->enabled());
    EXPECT_FALSE(rig.rooms[1].view->audList->enabled());
    EXPECT_TRUE(rig.cctv->buttons[0]->GetBool(CCTV::kCam));
    EXPECT_FALSE(rig.cctv->buttons[1]->GetBool(CCTV::kCam));
    EXPECT_TRUE(rig.cctv->allowInteractions);
}

TEST(Monitor, SwitchingShowsStaticForAMomentThenTheChosenRoom) {
    Rig rig;
    rig.frames(1);
    raise(rig);

    // The button flags move at once, while the picture, the listener and lastCamera wait for the
    // static to end. Until then lastCamera still names the room on screen.
    rig.cctv->ToggleCamera(3);
    EXPECT_TRUE(rig.noise->activeSelf());
    EXPECT_EQ(rig.played("toggle"), 1);
    EXPECT_TRUE(rig.cctv->buttons[3]->GetBool(CCTV::kCam));
    EXPECT_FALSE(rig.cctv->buttons[0]->GetBool(CCTV::kCam));
    EXPECT_EQ(rig.shownCamera(), 0);  // the picture changes only when the static ends
    EXPECT_EQ(rig.cctv->lastCamera, 0);

    rig.seconds(0.17);
    EXPECT_FALSE(rig.noise->activeSelf());
    EXPECT_EQ(rig.shownCamera(), 3);
    EXPECT_EQ(rig.cctv->lastCamera, 3);
    EXPECT_TRUE(rig.rooms[3].view->audList->enabled());
    EXPECT_FALSE(rig.rooms[0].view->audList->enabled());
    EXPECT_TRUE(rig.cctv->allowInteractions);
}

TEST(Monitor, SelectingTheRoomShownDoesNothing) {
    Rig rig;
    rig.frames(1);
    raise(rig);
    rig.world.audio().clearRequests();

    // Choosing the room on screen returns before any sound or static, and must not leave
    // interaction locked.
    rig.cctv->ToggleCamera(0);
    EXPECT_FALSE(rig.noise->activeSelf());
    EXPECT_EQ(rig.played("toggle"), 0);
    EXPECT_TRUE(rig.cctv->allowInteractions);
    rig.seconds(0.3);
    EXPECT_EQ(rig.shownCamera(), 0);
}

TEST(Monitor, ASecondSelectDuringASwitchIsNotIgnored) {
    Rig rig;
    rig.frames(1);
    raise(rig);
    rig.cctv->ToggleCamera(2);
    rig.frames(2);
    // Comes two frames into the first switch, while its static is still on. The newer choice wins:
    // both sounds are played, but room 5 is shown and room 2 must not come up afterwards.
    rig.cctv->ToggleCamera(5);
    EXPECT_EQ(rig.played("toggle"), 2);
    rig.seconds(0.3);
    EXPECT_EQ(rig.shownCamera(), 5);
    EXPECT_EQ(rig.cctv->lastCamera, 5);
    EXPECT_TRUE(rig.cctv->buttons[5]->GetBool(CCTV::kCam));
    EXPECT_FALSE(rig.cctv->buttons[2]->GetBool(CCTV::kCam));
}

TEST(Monitor, LaterRaisingsShowTheRoomViewedLast) {
    Rig rig;
    rig.frames(1);
    raise(rig);
    rig.cctv->ToggleCamera(6);
    // Lets the switch finish first, because Close is refused while one is running.
    rig.seconds(0.2);
    rig.cctv->Close();
    EXPECT_EQ(rig.shownCamera(), -1);

    // The second raising goes to lastCamera, 6, and not to room 0, and the button flags agree with
    // it.
    raise(rig);
    EXPECT_EQ(rig.shownCamera(), 6);
    EXPECT_TRUE(rig.cctv->buttons[6]->GetBool(CCTV::kCam));
    EXPECT_FALSE(rig.cctv->buttons[0]->GetBool(CCTV::kCam));
}

TEST(Monitor, LoweringGivesTheOfficeBackItsViewListenerAndControls) {
    Rig rig;
    rig.frames(1);
    raise(rig);
    // No frame is stepped after this call, so the checks below show that lowering takes effect at
    // once, without stages.
    rig.cctv->Close();
    EXPECT_FALSE(rig.cctv->tv_bool);
    EXPECT_EQ(rig.shownCamera(), -1);
    EXPECT_TRUE(rig.roomCamera->enabled());
    EXPECT_TRUE(rig.officeEar->enabled());
    EXPECT_TRUE(rig.roomCanvas->activeSelf());
    EXPECT_FALSE(rig.gameCanvas->activeSelf());
    for (auto& room : rig.rooms) EXPECT_FALSE(room.view->audList->enabled());
    EXPECT_EQ(rig.played("close"), 1);
}

// The power-out and a death both lower the monitor this way: the screen and the view
// come down together, and a monitor already down is left alone.
TEST(Monitor, CloseMonitorLowersTheScreenAndTheViewOnlyWhenRaised) {
    Rig rig;
    auto* hands = rig.world.create("RoomControls")->AddComponent<RoomControls>();
    hands->cameraAnimator = rig.world.create("cameraAnimator")->AddComponent<eng::Animator>();
    // Both states have to exist before they can be played or compared by name.
    hands->cameraAnimator->addState(RoomControls::kOpenTV);
    hands->cameraAnimator->addState(RoomControls::kCloseTV);
    rig.frames(1);
    raise(rig);
    // Puts the view into its raised state by hand, so the change to kCloseTV below can be credited
    // to closeMonitor.
    hands->cameraAnimator->Play(RoomControls::kOpenTV);

    rig.cctv->closeMonitor();
    EXPECT_FALSE(rig.cctv->tv_bool);
    EXPECT_TRUE(rig.roomCanvas->activeSelf());
    EXPECT_EQ(rig.played("close"), 1);
    EXPECT_EQ(hands->cameraAnimator->currentState(), RoomControls::kCloseTV);

    // Raises the view alone while the monitor stays down. If closeMonitor acted again, the state
    // would change and a second closing sound would be counted.
    hands->cameraAnimator->Play(RoomControls::kOpenTV);
    rig.cctv->closeMonitor();
    EXPECT_EQ(rig.played("close"), 1);
    EXPECT_EQ(hands->cameraAnimator->currentState(), RoomControls::kOpenTV);
}

TEST(Monitor, RaisingDuringAPowerOutOnlyPlaysTheRefusal) {
    Rig rig;
    rig.frames(1);
    // Stays set, because the rig has disabled the energy component and nothing else changes it.
    rig.energy->no_energy = true;
    rig.cctv->Open();
    EXPECT_EQ(rig.played("refusal"), 1);
    EXPECT_EQ(rig.played("open"), 0);
    EXPECT_FALSE(rig.cctv->tv_bool);
    EXPECT_TRUE(rig.cctv->allowInteractions);
    // Longer than the 1.2 s start-up, so an opening that had begun in spite of the refusal would
    // show by now.
    rig.seconds(2.0);
    EXPECT_FALSE(rig.noise->activeSelf());
    EXPECT_FALSE(rig.gameCanvas->activeSelf());
    EXPECT_TRUE(rig.roomCamera->enabled());
    EXPECT_EQ(rig.shownCamera(), -1);
}

TEST(Monitor, LoweringAndRaisingAreRefusedWhileAnOpeningOrSwitchRuns) {
    Rig rig;
    rig.frames(1);
    rig.cctv->Open();
    rig.seconds(0.3);
    // Both calls fall 0.3 s into the opening and must be dropped without a sound. The opening
    // itself still runs to its end.
    rig.cctv->Close();  // during the opening
    rig.cctv->Open();
    EXPECT_EQ(rig.played("close"), 0);
    EXPECT_EQ(rig.played("open"), 1);
    rig.seconds(1.0);
    EXPECT_TRUE(rig.gameCanvas->activeSelf());

    rig.cctv->ToggleCamera(1);
    // A running switch blocks lowering, although it does not block another choice of room.
    rig.cctv->Close();  // during the switch
    EXPECT_EQ(rig.played("close"), 0);
    EXPECT_TRUE(rig.cctv->tv_bool);
    rig.seconds(0.2);
    EXPECT_EQ(rig.shownCamera(), 1);
}

TEST(Monitor, EveryRaisingDrawsAFreshPoseInEveryRoom) {
    Rig rig;
    rig.frames(1);
    // Compares each figure with its own room's marker. The markers differ between rooms, so a pose
    // taken from the wrong room would fail too.
    auto expectAllAt = [&rig](int pose) {
        for (auto& room : rig.rooms) {
            eng::Vec3 at = room.figure->transform.position();
            eng::Vec3 want = room.poses[static_cast<std::size_t>(pose)]->transform.position();
            EXPECT_FLOAT_EQ(at.x, want.x);
            EXPECT_FLOAT_EQ(at.z, want.z);
        }
    };
    rig.cctv->Open();
    // The poses are drawn when the 1.2 s start-up ends. Queuing at 1.0 s, one value per room,
    // keeps earlier draws from using the values up.
    rig.seconds(1.0);
    for (std::size_t i = 0; i < rig.rooms.size(); ++i) rig.world.random().queueInt(1);
    rig.seconds(0.25);
    expectAllAt(1);

    // The second round asks for the other marker, so figures left where the first raising put them
    // would fail.
    rig.cctv->Close();
    rig.cctv->Open();
    rig.seconds(1.0);
    for (std::size_t i = 0; i < rig.rooms.size(); ++i) rig.world.random().queueInt(0);
    rig.seconds(0.25);
    expectAllAt(0);
}

TEST(Monitor, DefenceModeCanTakeAndGiveBackTheScreen) {
    Rig rig;
    rig.frames(1);
    raise(rig);
    rig.cctv->ToggleCamera(4);
    rig.seconds(0.2);
    // Switches the room picture off without lowering the monitor; trueCamera then brings back the
    // room chosen last, here 4, instead of room 0.
    rig.cctv->offCameras();
    EXPECT_EQ(rig.shownCamera(), -1);
    rig.cctv->trueCamera();
    EXPECT_EQ(rig.shownCamera(), 4);
}

TEST(Monitor, AnOutOfRangeRoomIsRefusedWithALogLine) {
    Rig rig;
    rig.frames(1);
    raise(rig);
    // The rig has rooms 0 to 7, so 8 is the first number past the end and -1 the first below. Both
    // are turned away before the switch starts, which leaves room 0 on screen and interaction
    // unlocked.
    rig.cctv->ToggleCamera(8);
    rig.cctv->ToggleCamera(-1);
    rig.seconds(0.3);
    EXPECT_EQ(rig.shownCamera(), 0);
    EXPECT_TRUE(rig.cctv->allowInteractions);
    EXPECT_TRUE(eng::Log::contains("no camera room 8"));
}
