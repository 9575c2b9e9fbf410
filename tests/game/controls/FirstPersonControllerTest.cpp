// The first-person body: speed, footsteps, the two look modes and the ground test.
#include <gtest/gtest.h>

#include <cmath>

#include "ControlsWorld.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "tests/support/CaseName.h"

namespace {

using namespace controls_test;
using testing_support::PrintTo;

// Feeds inputs such as move, sprint, jump and look straight into a ControlsWorld, steps it frame
// by frame and reads the result from the capsule's velocity, the controller's public fields or the
// animator. horizontalSpeed leaves out the vertical part, so falling or jumping does not count as
// walking speed, and stepGaps turns a running count of footsteps into intervals in frames. The
// finger look tests mark the field as pressed by hand and push its timer far ahead, so the look
// they wrote is still there when the controller reads it.
float horizontalSpeed(const eng::CharacterController* c) {
    const eng::Vec3 v = c->velocity();
    return std::sqrt(v.x * v.x + v.z * v.z);
}

// Frames between the footsteps of a steady walk or run, once up to speed.
std::vector<int> stepGaps(ControlsWorld& s, int frames) {
    std::vector<int> gaps;
    // Counting starts from the steps already played, so the first gap runs from this call to the
    // next step, not from step to step. Callers therefore skip gaps[0].
    int last = s.stepsPlayed();
    int since = 0;
    for (int i = 0; i < frames; ++i) {
        s.frames(1);
        ++since;
        if (s.stepsPlayed() != last) {
            gaps.push_back(since);
            since = 0;
            last = s.stepsPlayed();
        }
    }
    return gaps;
}

TEST(FirstPersonController, WalksAtMoveSpeedWithAStepEvery065Seconds) {
    ControlsWorld s;
    s.walk(60);
    EXPECT_NEAR(horizontalSpeed(s.capsule), s.fpc->MoveSpeed, 0.01f);
    EXPECT_TRUE(s.fpc->movingl);
    EXPECT_FALSE(s.fpc->isrun);
    const auto gaps = stepGaps(s, 240);
    ASSERT_GE(gaps.size(), 5u);
    // 0.65 s times 60 frames is 39. The loop starts at 1 because the measurement began in
    // mid-stride.
    for (std::size_t i = 1; i < gaps.size(); ++i) EXPECT_EQ(gaps[i], 39) << "0.65 s at 60 fps, step " << i;
}

TEST(FirstPersonController, RunsAtSprintSpeedWithAStepEvery03SecondsOnlyWithStaminaAndSprint) {
    ControlsWorld s;
    // At the 0.05 a tick of the gauge tests the gauge would be empty after 20 ticks, inside the
    // 180 frames run here, and the run would end before the steps are counted.
    s.stamina->speed_Stamina = 0.0f;  // a gauge that lasts
    s.walk(10);
    s.in->sprint = true;
    // Comes after walk() because a press made while standing still is refused.
    s.stamina->runPressed();
    s.frames(60);
    EXPECT_TRUE(s.fpc->isrun);
    EXPECT_NEAR(horizontalSpeed(s.capsule), s.fpc->SprintSpeed, 0.01f);
    const auto gaps = stepGaps(s, 120);
    ASSERT_GE(gaps.size(), 5u);
    for (std::size_t i = 1; i < gaps.size(); ++i) EXPECT_EQ(gaps[i], 18) << "0.3 s at 60 fps, step " << i;
}

TEST(FirstPersonController, HoldingSprintWithoutStaminaRunningWalks) {
    ControlsWorld s;
    s.in->sprint = true;
    s.walk(60);
    EXPECT_FALSE(s.fpc->isrun);
    // The step interval has to stay at the walking value too, not just the speed.
    EXPECT_EQ(s.fpc->speedSteps, 0.65f);
    EXPECT_NEAR(horizontalSpeed(s.capsule), s.fpc->MoveSpeed, 0.01f);
}

TEST(FirstPersonController, AMissingStaminaReadsAsNotRunning) {
    ControlsWorld s(false);
    s.in->sprint = true;
    s.walk(60);
    EXPECT_FALSE(s.fpc->isrun);
    EXPECT_NEAR(horizontalSpeed(s.capsule), s.fpc->MoveSpeed, 0.01f);
}

TEST(FirstPersonController, AnalogStickLengthScalesTheSpeed) {
    ControlsWorld s;
    // With this set the length of the move vector counts, so half a stick gives half of MoveSpeed.
    s.in->analogMovement = true;
    s.in->move = {0, 0.5f};
    s.frames(60);
    EXPECT_NEAR(horizontalSpeed(s.capsule), s.fpc->MoveSpeed * 0.5f, 0.05f);
}

TEST(FirstPersonController, TheWalkParameterFollowsIdleWalkAndRun) {
    ControlsWorld s;
    auto* anim = s.pivot->AddComponent<eng::Animator>();
    // Added through the constant but read back below as the literal "walk", so the name itself is
    // pinned as well.
    anim->addParameter(FirstPersonController::kWalkParameter);
    s.fpc->anim_camera = anim;
    s.stamina->speed_Stamina = 0.0f;
    s.frames(3);
    EXPECT_EQ(anim->GetInteger("walk"), 0);
    s.walk(5);
    EXPECT_EQ(anim->GetInteger("walk"), 1);
    s.in->sprint = true;
    s.stamina->runPressed();
    s.frames(2);
    EXPECT_EQ(anim->GetInteger("walk"), 2);
    // Sprint is still held and the run was not released, so this shows that no movement wins over
    // both and gives 0.
    s.in->move = {};
    s.frames(1);
    EXPECT_EQ(anim->GetInteger("walk"), 0);
}

TEST(FirstPersonController, AJumpLeavesTheGroundAndTheGroundTestFindsItAgainOnLanding) {
    ControlsWorld s;
    s.frames(20);  // past the jump timeout
    ASSERT_TRUE(s.fpc->Grounded);
    s.in->jump = true;
    bool left = false;
    int airborne = 0;
    // Ends on the first grounded frame after the body has left the floor. Without `left` it would
    // end at once, as the body starts grounded; the cap of 120 frames turns a jump that never
    // lands into a failure instead of a hang.
    for (int i = 0; i < 120 && !(left && s.fpc->Grounded); ++i) {
        s.frames(1);
        if (!s.fpc->Grounded) {
            left = true;
            ++airborne;
        }
    }
    EXPECT_TRUE(left) << "the jump leaves the ground";
    EXPECT_TRUE(s.fpc->Grounded) << "and lands";
    EXPECT_FALSE(s.in->jump) << "the jump is spent in the air";
    // sqrt(2 * 1.2 * 15) = 6 m/s up: 0.4 s to the top and back, less the sphere's reach.
    EXPECT_GT(airborne, 12);
    // 0.8 s of flight is 48 frames at 60 fps, so 50 leaves two to spare.
    EXPECT_LT(airborne, 50);
    s.frames(10);
    EXPECT_NEAR(s.body->transform.position().y, 0.0f, 0.05f) << "standing on the floor again";
}

TEST(FirstPersonController, TheGroundTestIgnoresTriggers) {
    ControlsWorld s;
    eng::GameObject* zone = s.w.create("zone");
    zone->transform.localPosition = {0, 3, 10};
    auto* box = zone->AddComponent<eng::BoxCollider>();
    // The box is 0.6 high around y = 3, so it spans 2.7 to 3.3: feet at 3 are inside it, and feet
    // at 3.4 start just above its top.
    box->size = {4, 0.6f, 4};
    box->isTrigger = true;
    s.frames(5);
    ASSERT_TRUE(s.fpc->Grounded);
    s.body->transform.localPosition = {0, 3, 10};  // feet inside the trigger, the floor far below
    s.frames(1);
    EXPECT_FALSE(s.fpc->Grounded);
    // The same box made solid must count as ground, which shows that the trigger flag made the
    // difference and not the place.
    box->isTrigger = false;
    s.body->transform.localPosition = {0, 3.4f, 10};  // now standing on it
    s.frames(1);
    EXPECT_TRUE(s.fpc->Grounded);
}

// Expected angles are in degrees after one frame. Looking up lowers the pitch, so a look of 5 up
// gives -5.
struct LookCase {
    const char* name;
    eng::Vec2 look;
    float pitch;
    float yaw;
};

class FingerLook : public ::testing::TestWithParam<LookCase> {};

// With the stored-nothing sensitivity 1: degrees per pixel, not per second.
TEST_P(FingerLook, TurnsByTheLookVector) {
    const LookCase& c = GetParam();
    ControlsWorld s;
    s.frames(1);
    s.field->pressed = true;
    s.field->timerSmooth = 1e6f;  // keep the field from writing over the look
    s.in->look = c.look;
    s.frames(1);
    s.field->pressed = false;
    EXPECT_FLOAT_EQ(s.fpc->_cameraTargetPitch, c.pitch);
    // The yaw is taken from the forward vector: 0 when facing +z, positive when turned towards +x.
    const eng::Vec3 fwd = s.body->transform.forward();
    EXPECT_NEAR(std::atan2(fwd.x, fwd.z) * eng::kRad2Deg, c.yaw, 1e-3f);
}

// The dead zone goes by the length of the look, not by each axis: {0.07, 0.07} is about 0.099 long
// and ignored, {0.1, 0} turns. In the last case -400 wraps to -40, which is inside the limits;
// clamping first would give -90.
INSTANTIATE_TEST_SUITE_P(Cases, FingerLook,
                         ::testing::Values(LookCase{"rightAndUp", {10, 5}, -5, 10},
                                           LookCase{"tinyIsIgnored", {0.07f, 0.07f}, 0, 0},
                                           LookCase{"justAboveTheDeadZone", {0.1f, 0.0f}, 0, 0.1f},
                                           LookCase{"clampedUp", {0, 150}, -90, 0},
                                           LookCase{"clampedDown", {0, -150}, 90, 0},
                                           // Wrapped once before the clamp, as the turn is read.
                                           LookCase{"pastAWholeTurnWrapsFirst", {0, 400}, -40, 0}),
                         testing_support::ByName{});

TEST(FirstPersonController, APitchAtTheClampComesBackFromThereTheOtherWay) {
    ControlsWorld s;
    s.frames(1);
    s.field->pressed = true;
    s.field->timerSmooth = 1e6f;
    // A pitch of 500 wraps to 140 and is clamped to 90. The next look of 30 up must start from
    // that 90 and give 60; had the 140 been kept, 110 would be clamped to 90 again.
    s.in->look = {0, -500};
    s.frames(1);
    s.in->look = {0, 30};
    s.frames(1);
    EXPECT_FLOAT_EQ(s.fpc->_cameraTargetPitch, 60.0f);
    const eng::Vec3 e = s.pivot->transform.localEulerAngles();
    EXPECT_NEAR(e.x, 60.0f, 1e-3f);
}

TEST(FirstPersonController, JoystickLookPitchesTheOtherWayAtAFifthWithItsOwnSensitivity) {
    ControlsWorld s;
    s.frames(1);
    EXPECT_FLOAT_EQ(s.fpc->RotationShoot, 0.02f);
    s.field->pressedStick = true;
    s.in->look = {100, 100};
    s.frames(1);
    // Positive here, where a finger moving up gives a negative pitch: 100 * 0.02 * 0.2 = 0.4. The
    // fifth applies to the pitch only, so the turn below is the full 2.
    EXPECT_FLOAT_EQ(s.fpc->_cameraTargetPitch, 100 * 0.02f * 0.2f);
    EXPECT_FLOAT_EQ(s.fpc->_rotationVelocity, 100 * 0.02f);
}

TEST(FirstPersonController, SensitivitiesDefaultWhenNothingIsStoredAndAreReadAgainOnRequest) {
    ControlsWorld s;
    s.frames(1);
    EXPECT_FLOAT_EQ(s.fpc->RotationSpeed, 1.0f);
    EXPECT_FLOAT_EQ(s.fpc->RotationShoot, 0.02f);
    s.w.prefs().setFloat(pref::kSens0, 2.5f);
    s.w.prefs().setFloat(pref::kSens1, 0.5f);
    // No frame follows, so both fields must hold the stored values as soon as this returns.
    s.fpc->lookSensSet();
    EXPECT_FLOAT_EQ(s.fpc->RotationSpeed, 2.5f);
    EXPECT_FLOAT_EQ(s.fpc->RotationShoot, 0.5f);
}

TEST(FirstPersonController, ControllerDontMoveStopsTheWalkTheLookAndTheRun) {
    ControlsWorld s;
    s.walk();
    s.field->pressed = true;
    // Set by hand, as nothing here presses sprint, so that the call has a run to end.
    s.fpc->isrun = true;
    s.fpc->ControllerDontMove();
    EXPECT_EQ(s.in->move, eng::Vec2{});
    EXPECT_FALSE(s.field->pressed);
    EXPECT_FALSE(s.fpc->isrun);
    s.frames(30);
    EXPECT_NEAR(horizontalSpeed(s.capsule), 0.0f, 0.01f);
}

} // namespace

namespace {

TEST(FirstPersonController, PitchLimitsTheWrongWayRoundPinThePitchToTheTopOne) {
    controls_test::ControlsWorld s;
    // No pitch can satisfy a lower limit of 30 and an upper one of -30. The top one has to win:
    // raising to 30 first and cutting to -30 last gives the expected value, the other order would
    // end at 30.
    s.fpc->BottomClamp = 30;
    s.fpc->TopClamp = -30;
    s.frames(1);
    s.field->pressed = true;
    s.field->timerSmooth = 1e6f;
    s.in->look = {0, -10};
    s.frames(1);
    EXPECT_FLOAT_EQ(s.fpc->_cameraTargetPitch, -30.0f);
}

} // namespace
