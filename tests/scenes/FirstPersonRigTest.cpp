// The shared first-person rig: its controls reach the body through the real pointer routing,
// the desktop keys walk it, and the HUD keeps to the screen's edges at any shape.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controls/FirstPersonController.h"
#include "game/controls/Stamina.h"
#include "game/localization/TextLocalization.h"
#include "scenes/kit/FirstPersonRig.h"
#include "tests/support/FrameStep.h"

namespace {

namespace kit = scenes::kit;

// A world with a floor and one rig, already settled when the constructor returns. Tests feed
// fingers and keys to `w.input()`, step frames so the input is acted on, then read the result from
// the body, the camera or the HUD objects found by name.
struct Rigged {
    eng::World w;
    kit::FirstPersonRig rig;
    explicit Rigged(int width = 1920, int height = 1080, kit::FirstPersonRigSpec spec = {}) {
        eng::Log::setEcho(false);
        w.setScreenSize(width, height);
        eng::GameObject* floor = w.create("floor");
        // A box one unit thick centred at -0.5 has its top at y = 0, so a camera height can be
        // compared directly with the eye height in the spec.
        floor->transform.localPosition = {0, -0.5f, 0};
        floor->AddComponent<eng::BoxCollider>()->size = {80, 1, 80};
        eng::GameObject* level = w.create("level");
        rig = kit::buildFirstPersonRig(w, level, "player", spec);
        // Lets the body come to rest first; a test may check `Grounded` or take a starting
        // position without stepping any frames itself.
        frames(10);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(kFrame);
    }
    // A finger put down, moved by `by`, held there for `held` frames and lifted.
    void slide(int finger, eng::Vec2 from, eng::Vec2 by, int held) {
        w.input().fingerDown(finger, from);
        // The press gets a frame of its own, so the move that follows is seen as a drag from
        // `from` and not as a press at the far end.
        frames(1);
        w.input().fingerMove(finger, from + by);
        frames(held);
        w.input().fingerUp(finger, from + by);
        frames(1);
    }
    // A missing object fails the test but still yields (0, 0), so the test runs on without a null
    // dereference. An object that has no screen point gives the same (0, 0) with no failure
    // recorded.
    eng::Vec2 at(const char* name) {
        eng::GameObject* o = w.find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? w.pointer().screenPointOf(o).value_or(eng::Vec2{}) : eng::Vec2{};
    }
    eng::Rect screenRect(const char* name) { return w.find(name)->GetComponent<eng::RectTransform>()->screenRect(); }
    eng::Vec3 pos() const { return rig.body->transform.position(); }
    // Heading in degrees from +z towards +x: forward (0, 0, 1) gives 0 and (1, 0, 0) gives 90. It
    // wraps at 180, so tests that compare two headings must turn less than half a circle.
    float yaw() const {
        const eng::Vec3 f = rig.body->transform.forward();
        return std::atan2(f.x, f.z) * eng::kRad2Deg;
    }
};

TEST(FirstPersonRig, TheBodyIsTaggedAndWiredAsTheScenesExpect) {
    // The spec is filled by position: start point, heading, eye height, fire button, look stick.
    // The last is left out here and keeps its default.
    Rigged r({}, {}, {{2, 0, 3}, 90, 1.6f, true});
    EXPECT_EQ(r.rig.body->tag, "Player");
    EXPECT_EQ(r.rig.camera->tag, "MainCamera");
    ASSERT_NE(r.rig.fireButton, nullptr);
    EXPECT_FALSE(r.rig.settingsPanel->activeSelf());
    EXPECT_NEAR(r.rig.camera->transform.position().y, 1.6f, 0.05f);
    EXPECT_NEAR(r.yaw(), 90.0f, 1e-3f);
    EXPECT_TRUE(r.rig.body->GetComponent<FirstPersonController>()->Grounded);
    EXPECT_EQ(eng::Log::count("missing"), 0);
}

TEST(FirstPersonRig, WithoutAskingThereIsNoFireButton) {
    Rigged r;
    // Both the rig's pointer and the world are checked, so a button that was built but not handed
    // over would fail too.
    EXPECT_EQ(r.rig.fireButton, nullptr);
    EXPECT_EQ(r.w.find("fireButton"), nullptr);
}

TEST(FirstPersonRig, PushingTheStickUpWalksTheBodyForward) {
    Rigged r;
    const eng::Vec2 stick = r.at("moveStick");
    r.w.input().fingerDown(1, stick);
    r.frames(1);
    // Screen y grows upwards, so a positive offset pushes the stick forward.
    r.w.input().fingerMove(1, stick + eng::Vec2{0, 150});
    r.frames(60);
    EXPECT_GT(r.pos().z, 3.0f) << "about 4 m in a second at a walk";
    EXPECT_NEAR(r.pos().x, 0.0f, 0.05f);
    r.w.input().fingerUp(1, stick + eng::Vec2{0, 150});
    // The body gets half a second to come to rest before its position is sampled; the next half
    // second may then move it by no more than a centimetre.
    r.frames(30);
    const float stopped = r.pos().z;
    r.frames(30);
    EXPECT_NEAR(r.pos().z, stopped, 0.01f);
}

TEST(FirstPersonRig, ADragOnTheLookFieldTurnsTheBodyWhileTheStickIsHeld) {
    Rigged r;
    const eng::Vec2 stick = r.at("moveStick");
    // Finger 1 lands above the stick's centre and stays there to the end, so the drag by finger 2
    // has to be routed separately from it.
    r.w.input().fingerDown(1, stick + eng::Vec2{0, 80});
    r.frames(2);
    const eng::Vec2 look{1100, 600};
    r.w.input().fingerDown(2, look);
    r.frames(1);
    for (int i = 1; i <= 10; ++i) {
        // Each move is measured from the starting point, not from the previous one: ten steps of 3
        // pixels end 30 pixels away, which is the 30 degrees expected below.
        r.w.input().fingerMove(2, look + eng::Vec2{static_cast<float>(3 * i), 0});
        r.frames(1);
    }
    r.frames(2);
    EXPECT_NEAR(r.yaw(), 30.0f, 0.5f) << "one degree a pixel with nothing stored";
}

TEST(FirstPersonRig, WithoutAskingThereIsNoLookStick) {
    Rigged r;
    EXPECT_EQ(r.rig.lookStick, nullptr);
    EXPECT_EQ(r.w.find("lookStick"), nullptr);
}

TEST(FirstPersonRig, HoldingTheLookStickAsideKeepsTurningUntilLetGo) {
    struct Push {
        float dx;
        float sign;  // which way the view turns
    };
    // 104 pixels puts the knob at its rim on a 1920 x 1080 screen
    for (Push push : {Push{104, 1}, Push{-104, -1}}) {
        Rigged r(1920, 1080, {{}, 0, 1.6f, false, true});
        ASSERT_NE(r.rig.lookStick, nullptr);
        const eng::Vec2 stick = r.at("lookStick");
        r.w.input().fingerDown(1, stick);
        r.frames(1);
        r.w.input().fingerMove(1, stick + eng::Vec2{push.dx, 0});
        r.frames(30);
        // Multiplying by the sign makes a left turn positive as well, so one set of bounds serves
        // both pushes.
        const float half = r.yaw() * push.sign;
        r.frames(30);
        const float second = r.yaw() * push.sign;
        EXPECT_GT(half, 30.0f) << push.dx << ": a player can aim at 60 to 120 degrees a second";
        EXPECT_LT(half, 60.0f) << push.dx;
        // A constant rate doubles the angle in twice the time, for example 45 degrees after 30
        // frames and 90 after 60; a turn that sped up or died away would miss this.
        EXPECT_NEAR(second, 2 * half, 2.0f) << push.dx << ": a held stick keeps turning at one speed";
        const eng::Vec2 knob = r.w.find("lookKnob")->GetComponent<eng::RectTransform>()->anchoredPosition;
        EXPECT_GT(knob.x * push.sign, 0.0f) << "the knob shows the push";
        r.w.input().fingerUp(1, stick + eng::Vec2{push.dx, 0});
        r.frames(1);
        const float released = r.yaw();
        r.frames(30);
        EXPECT_NEAR(r.yaw(), released, 1e-3f) << push.dx << ": let go, the view stands still";
        EXPECT_EQ(r.w.find("lookKnob")->GetComponent<eng::RectTransform>()->anchoredPosition, eng::Vec2{});

        // the finger on the view still looks as before
        const eng::Vec2 look{900, 600};
        r.slide(2, look, {10, 0}, 3);
        r.frames(1);
        // The heading is not reset by letting go, so the 10 pixel drag is measured from where the
        // stick left the view.
        EXPECT_NEAR(r.yaw() - released, 10.0f, 0.5f) << push.dx;
    }
}

TEST(FirstPersonRig, PushingTheLookStickUpLooksUp) {
    Rigged r(1920, 1080, {{}, 0, 1.6f, false, true});
    // The push goes well past the knob's rim and has no sideways part, so the heading must stay at
    // zero while the camera tilts.
    r.slide(1, r.at("lookStick"), {0, 200}, 60);
    EXPECT_GT(r.rig.camera->transform.forward().y, 0.1f);
    EXPECT_NEAR(r.yaw(), 0.0f, 1e-3f);
}

TEST(FirstPersonRig, DesktopKeysWalkAndTheMouseLooksAtOnce) {
    Rigged r;
    r.w.input().keyDown(eng::Key::D);
    const eng::Vec2 look{1100, 600};
    r.w.input().fingerDown(0, look);
    r.frames(1);
    r.w.input().fingerMove(0, look + eng::Vec2{0, 20});
    r.frames(40);
    r.w.input().keyUp(eng::Key::D);
    r.frames(20);
    EXPECT_GT(r.pos().x, 2.0f);
    // A forward y of 0.2 is a tilt of about 11.5 degrees.
    EXPECT_GT(r.rig.camera->transform.forward().y, 0.2f) << "the mouse dragged up looks up";
}

TEST(FirstPersonRig, ShiftRunsLikeTheRunButtonWhileTheGaugeLasts) {
    Rigged r;
    auto* fpc = r.rig.body->GetComponent<FirstPersonController>();
    r.w.input().keyDown(eng::Key::W);
    r.frames(10);
    r.w.input().keyDown(eng::Key::Shift);
    r.frames(30);
    EXPECT_TRUE(fpc->isrun);
    r.w.input().keyUp(eng::Key::Shift);
    r.frames(2);
    EXPECT_FALSE(fpc->isrun);
}

TEST(FirstPersonRig, HidingTheHudWhileRunningLetsGoOfTheRun) {
    Rigged r;
    auto* stamina = r.rig.body->GetComponent<Stamina>();
    r.w.input().keyDown(eng::Key::W);
    r.frames(10);
    r.w.input().fingerDown(3, r.at("runButton"));
    r.frames(2);
    ASSERT_TRUE(stamina->isrunning);
    r.rig.hud->SetActive(false);
    // Checked before any frame is stepped: hiding the HUD must itself end the run, since the
    // finger on the button is never lifted.
    EXPECT_FALSE(stamina->isrunning);
    r.rig.hud->SetActive(true);
    r.frames(2);
    // Showing the HUD again must not take the run up again, though finger 3 still counts as down.
    EXPECT_FALSE(r.rig.body->GetComponent<FirstPersonController>()->isrun);
}

TEST(FirstPersonRig, TheGearOpensTheSettingsAndStopsTheWalk) {
    Rigged r;
    const eng::Vec2 stick = r.at("moveStick");
    r.w.input().fingerDown(1, stick + eng::Vec2{0, 100});
    r.frames(2);
    const eng::Vec2 gear = r.at("openSettings");
    r.w.input().fingerDown(2, gear);
    r.frames(1);
    r.w.input().fingerUp(2, gear);
    r.frames(1);
    EXPECT_TRUE(r.rig.settingsPanel->activeSelf());
    // Finger 1 is still holding the stick here, so the zero comes from opening the panel and not
    // from a release.
    EXPECT_EQ(r.rig.body->GetComponent<eng::PlayerInputs>()->move, eng::Vec2{});
    r.w.input().fingerDown(4, r.at("closeSettings"));
    r.frames(1);
    r.w.input().fingerUp(4, r.at("closeSettings"));
    r.frames(1);
    EXPECT_FALSE(r.rig.settingsPanel->activeSelf());
}

struct ScreenShape {
    int w, h;
};

TEST(FirstPersonRig, TheControlsKeepToTheirCornersAtAnyScreenShape) {
    for (ScreenShape s : {ScreenShape{1920, 1080}, ScreenShape{1024, 768}, ScreenShape{2400, 1080}}) {
        // Both optional controls are asked for, because `screenRect` needs every name it is given
        // to exist.
        Rigged r(s.w, s.h, {{}, 0, 1.6f, true, true});
        const float W = static_cast<float>(s.w), H = static_cast<float>(s.h);
        const eng::Rect stick = r.screenRect("moveStick");
        // The rect's x and y are its left and lower edges; at 1920 x 1080 they must lie below 384
        // and 216.
        EXPECT_LT(stick.x, W * 0.2f) << s.w;
        EXPECT_GE(stick.x, 0.0f) << s.w;
        EXPECT_LT(stick.y, H * 0.2f) << s.w;
        for (const char* right : {"runButton", "jumpButton", "fireButton", "lookStick"}) {
            const eng::Rect b = r.screenRect(right);
            EXPECT_GT(b.x, W * 0.5f) << right << " " << s.w;
            EXPECT_LE(b.x + b.w, W) << right << " " << s.w;
            EXPECT_GE(b.y, 0.0f) << right << " " << s.w;
        }
        const eng::Rect gear = r.screenRect("openSettings");
        EXPECT_LE(gear.x + gear.w, W) << s.w;
        EXPECT_LE(gear.y + gear.h, H) << s.w;
        EXPECT_GT(gear.y, H * 0.7f) << s.w;
        const char* controls[] = {"runButton", "jumpButton", "fireButton", "moveStick", "lookStick", "openSettings"};
        constexpr int kControls = sizeof controls / sizeof controls[0];
        // Starting `b` after `a` compares each pair once and no control with itself: six controls
        // make 15 pairs.
        for (int a = 0; a < kControls; ++a)
            for (int b = a + 1; b < kControls; ++b)
                EXPECT_FALSE(r.screenRect(controls[a]).overlaps(r.screenRect(controls[b])))
                    << controls[a] << " " << controls[b] << " " << s.w;
    }
}

TEST(FirstPersonRig, EveryLabelOfTheHudIsKeyed) {
    Rigged r({}, {}, {{}, 0, 1.6f, true, true});
    int labels = 0;
    r.w.forEachObject([&labels](eng::GameObject* o) {
        if (!o->GetComponent<eng::Text>()) return;
        ++labels;
        EXPECT_NE(o->GetComponent<TextLocalization>(), nullptr) << o->name;
    });
    // Guards against an empty pass: with no labels found, the check inside the loop would never
    // run.
    EXPECT_GT(labels, 8);
}

} // namespace
