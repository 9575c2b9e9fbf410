// The office scene's controls as the player reaches them: taps on the on-screen buttons and
// on the 3D devices, through the real pointer routing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "game/SceneIds.h"
#include "game/office/CCTV.h"
#include "game/office/CameraView.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"
#include "game/office/deathScream.h"
#include "tests/support/GameWorld.h"
#include "tests/support/SceneIndex.h"

namespace {


// Taps the office's buttons and devices, lets time pass, and checks the flags of RoomControls,
// CCTV and EnergyGG against what is active in the scene. The constructor loads the office afresh
// for each test and sets otrav, which keeps the Vorlan from taking steps of his own during the
// waits.
class OfficeControls : public ::testing::Test {
protected:
    testing_support::GameWorld game;

    OfficeControls() {
        game.load(kOffice);
        game.frames(1);
        CCTV::instance->otrav = true;
    }
    bool active(const std::string& path) {
        eng::GameObject* o = game.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    // The half second lets the turn finish and its lock let go; a further turn tapped sooner could
    // be ignored.
    void turn(const char* way) {
        ASSERT_TRUE(game.tap(way)) << way;
        game.seconds(0.5);
    }
};

TEST_F(OfficeControls, TurningLeftShowsTheLeftDoorWhoseTapShutsItForThreeSeconds) {
    turn("OnLeftButtonClick");
    EXPECT_EQ(RoomControls::instance->camPos, -1);
    EXPECT_TRUE(active("leftButton"));
    EXPECT_FALSE(active("OnOpenTVClick"));
    ASSERT_TRUE(game.tap("leftDoor"));
    // Despite its name, the flag is true while the door is shut.
    EXPECT_TRUE(RoomControls::instance->doorLeftOpen);
    // Usage is 1 at rest, and the shut door adds one until it opens again.
    EXPECT_EQ(EnergyGG::instance->usage, 2);
    game.frames(1);
    EXPECT_EQ(game.world.audio().timesPlayed("door"), 1);
    game.seconds(3.0);
    EXPECT_FALSE(RoomControls::instance->doorLeftOpen);
    EXPECT_EQ(EnergyGG::instance->usage, 1);
}

TEST_F(OfficeControls, TheRightLightIsTappableFacingRight) {
    turn("OnRightButtonClick");
    ASSERT_TRUE(game.tap("rightLight"));
    EXPECT_TRUE(RoomControls::instance->lightRightOpen);
    game.seconds(0.2);
    EXPECT_TRUE(active("game/rightLight/beam"));
    // The tap on the light must not reach the door beside it.
    EXPECT_FALSE(RoomControls::instance->doorRightOpen);
}

TEST_F(OfficeControls, TheViewAnimatorTurnsTheHeadAndTheBackControlShows) {
    turn("OnRightButtonClick");
    turn("OnRightButtonClick");
    EXPECT_EQ(RoomControls::instance->camPos, 2);
    EXPECT_TRUE(active("pirogButton"));
    EXPECT_EQ(RoomControls::instance->cameraAnimator->currentState(), RoomControls::viewState(2));
    // Facing front looks along +z, so the back view has a forward z of -1.
    eng::Vec3 f = game.find("roomCamera")->transform.forward();
    EXPECT_NEAR(f.z, -1.0f, 1e-3f);
}

// The view swings round rather than cutting: part of the way after a few frames, there by
// the time the turn lock lets go, and the short way round past the back.
TEST_F(OfficeControls, TheViewTurnsSmoothlyTheShortWayRound) {
    // Degrees from +z towards +x, in the range -180 to 180: front is 0, right is 90, and left
    // reads -90 rather than 270.
    auto yaw = [&] {
        eng::Vec3 f = game.find("roomCamera")->transform.forward();
        return std::atan2(f.x, f.z) * 57.2957795f;
    };
    ASSERT_TRUE(game.tap("OnRightButtonClick"));
    game.frames(6);
    const float early = yaw();
    // The bounds rule out both a view that hasn't moved and one that has cut straight to 90.
    EXPECT_GT(early, 5.0f);
    EXPECT_LT(early, 60.0f);
    game.seconds(0.4);
    EXPECT_NEAR(yaw(), 90.0f, 0.01f);
    turn("OnRightButtonClick");  // to the back
    ASSERT_TRUE(game.tap("OnRightButtonClick"));
    game.frames(6);
    // From 180 to 270 (-90): through the left side's angles above 180, not back through 0.
    const float through = yaw();
    // The reading wraps at 180: a view at 200 reads -160 and passes, while one swinging back
    // through 150 fails both halves.
    EXPECT_TRUE(through > 170.0f || through < -150.0f) << through;
    game.seconds(0.4);
    EXPECT_NEAR(yaw(), -90.0f, 0.01f);
}

TEST_F(OfficeControls, TheMonitorRisesOnRoomZeroAndLowersBackToTheOffice) {
    ASSERT_TRUE(game.tap("OnOpenTVClick"));
    // The dip takes 0.5 s and the start-up 1.2 s, so 2 s leaves 0.3 s to spare.
    game.seconds(2.0);  // the dip to the monitor, then its start-up
    CCTV* cctv = CCTV::instance;
    EXPECT_TRUE(cctv->tv_bool);
    EXPECT_TRUE(active("gameCanvas"));
    EXPECT_FALSE(active("roomCanvas"));
    EXPECT_TRUE(cctv->cameras[0]->camera->enabled());
    EXPECT_FALSE(game.find("roomCamera")->GetComponent<eng::Camera>()->enabled());

    ASSERT_TRUE(game.tap("OnCloseTVClick"));
    game.seconds(1.0);
    EXPECT_FALSE(cctv->tv_bool);
    EXPECT_TRUE(active("roomCanvas"));
    EXPECT_FALSE(active("gameCanvas"));
    EXPECT_TRUE(game.find("roomCamera")->GetComponent<eng::Camera>()->enabled());
    // Back facing front with the monitor control.
    EXPECT_EQ(RoomControls::instance->cameraAnimator->currentState(), RoomControls::viewState(0));
    EXPECT_TRUE(active("OnOpenTVClick"));
}

TEST_F(OfficeControls, ADeathWithTheMonitorUpLowersItAndHidesTheRooms) {
    ASSERT_TRUE(game.tap("OnOpenTVClick"));
    game.seconds(2.0);
    ASSERT_TRUE(CCTV::instance->tv_bool);
    // No frame runs between this call and the checks, so death() itself must lower the monitor and
    // hide the rooms, without waiting for an update.
    deathScream::instance->death();
    EXPECT_FALSE(CCTV::instance->tv_bool);
    EXPECT_FALSE(active("totalCanvas"));
    EXPECT_FALSE(active("cameras0"));
    EXPECT_EQ(RoomControls::instance->cameraAnimator->currentState(), RoomControls::kCloseTV);
}

TEST_F(OfficeControls, TheDrinksShelfUsesABottleATap) {
    ASSERT_TRUE(game.tap("energyButton"));
    // rom counts the drinks taken, and the bottles vanish from the highest number down: after one
    // tap bottle 3 is gone and bottle 2 still stands.
    EXPECT_EQ(EnergyGG::instance->rom, 1);
    EXPECT_FALSE(active("rom_bottle3"));
    EXPECT_TRUE(active("rom_bottle2"));
}

} // namespace
