// The drag-to-look panel, the look joystick, the run button that also looks, and the
// control-scheme switch.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ControlsWorld.h"
#include "engine/input/PointerEvent.h"
#include "tests/engine/ui/CanvasWorld.h"
#include "game/controls/CameraController.h"
#include "game/controls/CameraControllerPanel.h"
#include "game/controls/MobileDisableAutoSwitchControls.h"
#include "game/controls/UIVirtualJoystickLook.h"
#include "game/controls/rotateRunning.h"

namespace {

using namespace controls_test;

using testsupport::uiPiece;

// Sends made-up fingers through the world's input and checks what each look control makes of them.
// Panel hides the ordinary look field and puts a large drag panel with a camera controller in its
// place, while Joystick keeps the field, because the stick reports its hold through the field's
// pressedStick flag. A drag is made of a press, a frame in which the control takes the finger,
// then a move and another frame in which the travel is read. The run button's finger goes through
// the look field to the first-person controller, and the scheme switch needs only a bare world.
struct Panel : ControlsWorld {
    CameraControllerPanel* panel = nullptr;
    CameraController* cam = nullptr;
    Panel() {
        // Hidden so that the field neither takes the finger meant for the panel nor turns the same
        // body a second time.
        field->gameObject()->SetActive(false);
        eng::GameObject* p = uiPiece(w, canvas, "lookPanel", {960, 540}, {1920, 1080});
        panel = p->AddComponent<CameraControllerPanel>();
        cam = pivot->AddComponent<CameraController>();
        // The sideways part of a drag turns this object, which yaw() reads; the upright part goes
        // into the camera's own rotationX.
        cam->player = body;
        cam->cameraControllerPanel = panel;
        frames(1);
    }
    float yaw() const {
        const eng::Vec3 f = body->transform.forward();
        return std::atan2(f.x, f.z) * eng::kRad2Deg;
    }
};

TEST(CameraController, APixelOfDragTurnsTwoDegreesAndTheTiltStopsAtEighty) {
    Panel s;
    s.w.input().fingerDown(3, {900, 500});
    s.frames(1);
    s.w.input().fingerMove(3, {905, 520});
    s.frames(1);
    // 5 pixels right give 10 degrees, and 20 pixels up give -40 of tilt.
    EXPECT_NEAR(s.yaw(), 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(s.cam->rotationX, -40.0f);
    // 40 pixels more would make -120, so the limit holds it at -80.
    s.w.input().fingerMove(3, {905, 560});
    s.frames(1);
    EXPECT_FLOAT_EQ(s.cam->rotationX, -80.0f) << "clamped";
    // 10 pixels down add 20 to the clamped -80. Had the -120 been kept, the tilt would be -100 and
    // still show as -80.
    s.w.input().fingerMove(3, {905, 550});
    s.frames(1);
    EXPECT_FLOAT_EQ(s.cam->rotationX, -60.0f) << "back from the clamp";
    s.frames(1);
    EXPECT_FLOAT_EQ(s.cam->rotationX, -60.0f) << "a finger held still does not tilt";
}

TEST(CameraController, ASecondFingerElsewhereDoesNotMoveTheView) {
    Panel s;
    s.w.input().fingerDown(3, {900, 500});
    s.frames(1);
    s.w.input().fingerDown(4, {300, 300});
    s.frames(1);
    ASSERT_EQ(s.panel->fingerId, 4) << "the last press on the panel holds it";
    // Followed by mistake, this move of 90 and 100 pixels would turn the body by 180 degrees and
    // tilt the camera to its limit.
    s.w.input().fingerMove(3, {990, 600});
    s.frames(1);
    EXPECT_NEAR(s.yaw(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(s.cam->rotationX, 0.0f);
}

TEST(CameraController, ANegativeTiltLimitHoldsTheTiltLevel) {
    Panel s;
    // Limits of plus and minus -5 are the wrong way round. The drag below would tilt by -60, and
    // the expected result is 0 rather than either limit.
    s.cam->maxYAngle = -5;
    s.w.input().fingerDown(3, {900, 500});
    s.frames(1);
    s.w.input().fingerMove(3, {900, 530});
    s.frames(1);
    EXPECT_FLOAT_EQ(s.cam->rotationX, 0.0f);
}

TEST(CameraController, HidingThePanelLetsGoOfItsFinger) {
    Panel s;
    s.w.input().fingerDown(3, {900, 500});
    s.frames(1);
    ASSERT_TRUE(s.panel->pressed);
    s.panel->gameObject()->SetActive(false);
    // No frame runs after the hiding, so the release has to come from the hiding itself.
    EXPECT_FALSE(s.panel->pressed);
}

// A joystick on an area 200 pixels wide unless told otherwise, with a listener that records each
// vector it sends.
struct Joystick : ControlsWorld {
    UIVirtualJoystickLook* stick = nullptr;
    eng::RectTransform* knob = nullptr;
    // Shared with the listener, which the world still calls as it lets go of a held stick.
    std::shared_ptr<std::vector<eng::Vec2>> sent = std::make_shared<std::vector<eng::Vec2>>();
    // Must stay below `sent`: members are initialised in the order they are declared, and this one
    // binds to what `sent` points to.
    std::vector<eng::Vec2>& out = *sent;
    static constexpr eng::Vec2 kCentre{1600, 300};
    Joystick(eng::Vec2 size = {200, 200}) {
        eng::GameObject* area = uiPiece(w, canvas, "aim", kCentre, size);
        knob = w.create("knob", area)->AddComponent<eng::RectTransform>();
        // Off centre on purpose, so that finding the knob at zero after the first frame proves it
        // was moved there.
        knob->anchoredPosition = {7, 7};
        stick = area->AddComponent<UIVirtualJoystickLook>();
        stick->containerRect = area->GetComponent<eng::RectTransform>();
        stick->handleRect = knob;
        stick->touch = field;
        // The lambda holds its own copy of the pointer. The members of Joystick are destroyed
        // before its ControlsWorld base, so a listener using `out` could write to a vector that is
        // gone.
        stick->joystickOutputEvent.add([sink = sent](eng::Vec2 v) { sink->push_back(v); });
        frames(1);
    }
};

TEST(UIVirtualJoystickLook, StartsCentredAndHoldsTheStickFlagWhilePressed) {
    Joystick j;
    EXPECT_EQ(j.knob->anchoredPosition, eng::Vec2{});
    j.w.input().fingerDown(2, Joystick::kCentre + eng::Vec2{20, 0});
    j.frames(1);
    EXPECT_TRUE(j.field->pressedStick);
    ASSERT_EQ(j.out.size(), 1u);
    // 20 of 200 pixels is 0.1, times 2.5 gives 0.25. The knob moves by that share of its 50 pixel
    // reach, to 12.5.
    EXPECT_FLOAT_EQ(j.out[0].x, 20.0f / 200 * 2.5f);
    EXPECT_FLOAT_EQ(j.knob->anchoredPosition.x, 0.25f * 50);
}

TEST(UIVirtualJoystickLook, PastTheEdgeTheKnobStaysOnTheRimWhileTheOutputGrows) {
    Joystick j;
    j.stick->invertYOutputValue = true;
    j.stick->magnitudeMultiplier = 2.0f;
    j.w.input().fingerDown(2, Joystick::kCentre);
    j.frames(1);
    j.w.input().fingerMove(2, Joystick::kCentre + eng::Vec2{0, 240});
    j.frames(1);
    ASSERT_FALSE(j.out.empty());
    // 240 pixels give 3.0 before the settings, then -6 once inverted and doubled. The knob takes
    // neither setting: it follows the finger upwards and is held at 50.
    EXPECT_FLOAT_EQ(j.out.back().y, -240.0f / 200 * 2.5f * 2.0f);
    EXPECT_FLOAT_EQ(j.knob->anchoredPosition.y, 50.0f);
    EXPECT_FLOAT_EQ(j.knob->anchoredPosition.x, 0.0f);
}

TEST(UIVirtualJoystickLook, ReleasingSendsZeroOnceAndRecentres) {
    Joystick j;
    j.w.input().fingerDown(2, Joystick::kCentre + eng::Vec2{30, 30});
    j.frames(1);
    j.w.input().fingerUp(2, Joystick::kCentre + eng::Vec2{30, 30});
    // The lifted finger is only handled in the next frame, so this drops the outputs of the hold
    // and keeps the closing zero. Three frames then show that the zero is not repeated.
    j.out.clear();
    j.frames(3);
    ASSERT_EQ(j.out.size(), 1u);
    EXPECT_EQ(j.out[0], eng::Vec2{});
    EXPECT_EQ(j.knob->anchoredPosition, eng::Vec2{});
    EXPECT_FALSE(j.field->pressedStick);
}

TEST(UIVirtualJoystickLook, AnAreaOfNoSizeIsIgnoredRatherThanTurningTheViewIntoNaN) {
    Joystick j({0, 0});
    eng::PointerEvent e;
    e.position = Joystick::kCentre + eng::Vec2{10, 10};
    // Called directly, since an area of no size gives a finger nothing to hit. Dividing by its
    // size would send 10 / 0 to the view.
    j.stick->OnPointerDown(e);
    EXPECT_TRUE(j.out.empty());
    EXPECT_EQ(j.knob->anchoredPosition, eng::Vec2{});
}

TEST(UIVirtualJoystickLook, HiddenWhileHeldItLetsGo) {
    Joystick j;
    j.w.input().fingerDown(2, Joystick::kCentre + eng::Vec2{30, 0});
    j.frames(1);
    j.out.clear();
    j.stick->gameObject()->SetActive(false);
    EXPECT_FALSE(j.field->pressedStick);
    // The zero must go out on hiding too, or the listener would be left with the last deflection.
    ASSERT_EQ(j.out.size(), 1u);
    EXPECT_EQ(j.out[0], eng::Vec2{});
}

TEST(rotateRunning, TheRunButtonsFingerAlsoSteersTheView) {
    ControlsWorld s;
    eng::GameObject* run = uiPiece(s.w, s.canvas, "runButton", {1700, 200}, {180, 180});
    // The look field is not handed to the component; it has to find it.
    run->AddComponent<rotateRunning>();
    s.frames(1);
    s.w.input().fingerDown(6, {1700, 200});
    s.frames(1);
    EXPECT_TRUE(s.field->pressed);
    EXPECT_EQ(s.field->pointerId, 6);
    s.w.input().fingerMove(6, {1709, 200});
    s.frames(1);
    // 9 pixels at the default sensitivity of 1 give 9.
    EXPECT_FLOAT_EQ(s.fpc->_rotationVelocity, 9.0f);
    s.w.input().fingerUp(6, {1709, 200});
    s.frames(1);
    EXPECT_FALSE(s.field->pressed);
}

TEST(MobileDisableAutoSwitchControls, TurnsOffSchemeSwitchingAtTheStart) {
    eng::World w;
    eng::GameObject* o = w.create("player");
    auto* input = o->AddComponent<eng::PlayerInput>();
    o->AddComponent<MobileDisableAutoSwitchControls>()->playerInput = input;
    // Still off after the component is added, so the change below comes from the first step.
    EXPECT_FALSE(input->neverAutoSwitchControlSchemes);
    w.step(kFrame);
    EXPECT_TRUE(input->neverAutoSwitchControlSchemes);
}

} // namespace
