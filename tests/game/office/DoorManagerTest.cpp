// The four tappable door and light devices: three-second pulses, the power check and the cues.
#include <gtest/gtest.h>

#include "engine/input/PointerEvent.h"
#include "tests/game/office/OfficeRig.h"

using office_test::Rig;

namespace {

// These are positions in the rig's devices, doors first and lights after. The cue names carry the
// same number, as in device0_error for the left door.
constexpr int kLeftDoor = 0;
constexpr int kRightDoor = 1;
constexpr int kLeftLight = 2;
constexpr int kRightLight = 3;

// The handler is called directly with a default event, so no screen position or hit test plays a
// part.
void tap(Rig& rig, int device) { rig.devices[static_cast<std::size_t>(device)]->OnPointerDown(eng::PointerEvent{}); }

} // namespace

// The first tap is at 0 seconds, the second at 1.0, and the checks follow at 2.95 and 3.05. Had
// the second tap restarted the pulse, the door would stay shut until 4.0. Had it toggled the door,
// the check right after it would fail.
TEST(DoorManager, ADoorTapShutsItAndReopensItThreeSecondsLaterIgnoringTapsMeanwhile) {
    for (int device : {kLeftDoor, kRightDoor}) {
        Rig rig;
        rig.frames(1);
        auto shut = [&] { return device == kLeftDoor ? rig.leftShut() : rig.rightShut(); };
        tap(rig, device);
        EXPECT_TRUE(shut());
        EXPECT_TRUE(rig.devices[static_cast<std::size_t>(device)]->pressed);
        rig.seconds(1.0);
        tap(rig, device);
        EXPECT_TRUE(shut());
        rig.seconds(1.95);
        EXPECT_TRUE(shut());
        rig.seconds(0.1);
        EXPECT_FALSE(shut());
        EXPECT_FALSE(rig.devices[static_cast<std::size_t>(device)]->pressed);
    }
}

TEST(DoorManager, LightingOneSidePutsTheOtherOutAndGoesOutAfterThreeSeconds) {
    Rig rig;
    rig.frames(1);
    rig.rc->OnRightLightClick();
    tap(rig, kLeftLight);
    EXPECT_TRUE(rig.leftLit());
    EXPECT_FALSE(rig.rightLit());
    rig.seconds(3.05);
    EXPECT_FALSE(rig.leftLit());
    EXPECT_FALSE(rig.rightLit());

    tap(rig, kRightLight);
    EXPECT_TRUE(rig.rightLit());
    // The end of the right light's pulse has to leave both sides dark, even the one its own tap
    // did not light.
    rig.rc->OnLeftLightClick();  // something else lights the left meanwhile
    rig.seconds(3.05);
    EXPECT_FALSE(rig.rightLit());
    EXPECT_FALSE(rig.leftLit());
}

// The cue belongs to the side: pelko on the left, vexo on the right. It plays once on the tap and
// once more when the pulse ends, so the count goes 1, 2. A further pulse with nobody waiting
// leaves it at 2.
TEST(DoorManager, ALightTapWhileTheVorlanWaitsCuesOnTheTapAndAgainIfHeStillWaits) {
    struct Case {
        int device;
        const char* cue;
        const char* other;
    };
    for (Case c : {Case{kLeftLight, "device2_pelko", "device2_vexo"}, Case{kRightLight, "device3_vexo", "device3_pelko"}}) {
        Rig rig;
        rig.frames(1);
        rig.cctv->vorlanWaiting = true;
        tap(rig, c.device);
        EXPECT_EQ(rig.played(c.cue), 1);
        rig.seconds(3.05);
        EXPECT_EQ(rig.played(c.cue), 2);
        EXPECT_EQ(rig.played(c.other), 0);

        rig.cctv->vorlanWaiting = false;
        tap(rig, c.device);
        rig.seconds(3.05);
        EXPECT_EQ(rig.played(c.cue), 2);
    }
}

TEST(DoorManager, WithThePowerOutEveryTapIsRefusedAndChangesNothing) {
    for (int device = 0; device < 4; ++device) {
        Rig rig;
        rig.frames(1);
        rig.energy->no_energy = true;
        // Somebody is waiting here on purpose: the power check has to come before the cue, so only
        // the error sounds.
        rig.cctv->vorlanWaiting = true;
        tap(rig, device);
        const std::string n = std::to_string(device);
        EXPECT_EQ(rig.played("device" + n + "_error"), 1);
        EXPECT_EQ(rig.played("device" + n + "_pelko") + rig.played("device" + n + "_vexo"), 0);
        EXPECT_FALSE(rig.leftShut() || rig.rightShut() || rig.leftLit() || rig.rightLit());
        rig.seconds(3.05);  // the second half is refused too
        EXPECT_EQ(rig.played("device" + n + "_error"), 2);
        EXPECT_FALSE(rig.leftShut() || rig.rightShut() || rig.leftLit() || rig.rightLit());
    }
}

TEST(DoorManager, ThePowerGoingOutDuringAPulseRefusesItsSecondHalf) {
    Rig rig;
    rig.frames(1);
    tap(rig, kLeftDoor);
    rig.seconds(1.0);
    // Only the flag is set, without the power-out itself, which would open the door. The pulse
    // began with power at 0 seconds and its second half comes due at 3 without it, so the door
    // stays shut and the error plays once.
    rig.energy->no_energy = true;
    rig.seconds(2.1);
    EXPECT_TRUE(rig.leftShut());
    EXPECT_EQ(rig.played("device0_error"), 1);
}

TEST(DoorManager, AnUnknownIndexIsLoggedAndDoesNothing) {
    Rig rig;
    rig.frames(1);
    // The index is changed on a finished rig, so press itself has to catch a value that names no
    // device.
    rig.devices[0]->index = 7;
    rig.devices[0]->press();
    EXPECT_TRUE(eng::Log::contains("index 7"));
    EXPECT_FALSE(rig.leftShut() || rig.rightShut() || rig.leftLit() || rig.rightLit());
}
