// The look field: finger travel into `look`, read from the finger that holds the field.
#include <gtest/gtest.h>

#include "ControlsWorld.h"

namespace {

using namespace controls_test;

constexpr eng::Vec2 kStickFinger{200, 200};  // lower left, where a move stick sits
constexpr eng::Vec2 kLookFinger{1400, 600};

struct Look : ControlsWorld {
    Look() {
        // A move stick's place: its finger goes down first, so it is the first touch.
        eng::GameObject* stick = w.create("stick", canvas);
        auto* r = stick->AddComponent<eng::RectTransform>();
        r->anchorMin = r->anchorMax = {0, 0};
        r->anchoredPosition = kStickFinger;
        r->sizeDelta = {300, 300};
        stick->AddComponent<eng::Image>();
        frames(1);
    }
    eng::Vec2 pitchYaw() const {
        const eng::Vec3 f = body->transform.forward();
        return {fpc->_cameraTargetPitch, std::atan2(f.x, f.z) * eng::kRad2Deg};
    }
};

TEST(TouchField, ADragWritesItsTravelAsTheLookAndTurnsTheBody) {
    Look s;
    s.w.input().fingerDown(0, kLookFinger);
    s.frames(1);
    ASSERT_TRUE(s.field->pressed);
    s.w.input().fingerMove(0, kLookFinger + eng::Vec2{12, -4});
    s.frames(1);
    EXPECT_EQ(s.field->touchOffset, (eng::Vec2{12, -4}));
    EXPECT_EQ(s.in->look, (eng::Vec2{12, -4}));
    s.frames(2);
    EXPECT_EQ(s.in->look, eng::Vec2{}) << "a finger held still looks nowhere";
    EXPECT_NEAR(s.pitchYaw().x, 4.0f, 1e-4f);
    EXPECT_NEAR(s.pitchYaw().y, 12.0f, 1e-3f);
}

// The look field's finger is the second touch of the frame: reading the touch at the index
// of its finger id would follow the stick's finger and jump the view.
TEST(TouchField, WithTheMoveStickHeldTheLookFollowsOnlyItsOwnFinger) {
    Look s;
    s.w.input().fingerDown(5, kStickFinger);
    s.frames(1);
    s.w.input().fingerDown(1, kLookFinger);
    s.frames(1);
    ASSERT_EQ(s.field->pointerId, 1);
    s.w.input().fingerMove(5, kStickFinger + eng::Vec2{60, 80});
    s.frames(1);
    EXPECT_EQ(s.field->touchOffset, eng::Vec2{}) << "the stick's finger moved, not the look's";
    s.w.input().fingerMove(1, kLookFinger + eng::Vec2{-7, 3});
    s.frames(1);
    EXPECT_EQ(s.field->touchOffset, (eng::Vec2{-7, 3}));
    EXPECT_NEAR(s.pitchYaw().y, -7.0f, 1e-3f);
}

TEST(TouchField, ReleasedItWritesNothingAndItsOffsetIsZero) {
    Look s;
    s.w.input().fingerDown(0, kLookFinger);
    s.frames(1);
    s.w.input().fingerMove(0, kLookFinger + eng::Vec2{30, 0});
    s.w.input().fingerUp(0, kLookFinger + eng::Vec2{30, 0});
    s.frames(2);
    EXPECT_FALSE(s.field->pressed);
    s.in->look = {3, 3};
    s.frames(1);
    EXPECT_EQ(s.field->touchOffset, eng::Vec2{});
    EXPECT_EQ(s.in->look, (eng::Vec2{3, 3}));
}

TEST(TouchField, TheLookIsWrittenAtMostOncePerSmoothingInterval) {
    Look s;
    s.field->timerSmooth = 0.04f;  // every third frame at 60 fps
    s.w.input().fingerDown(0, kLookFinger);
    s.frames(1);
    int writes = 0;
    for (int i = 1; i <= 12; ++i) {
        s.in->look = {-1, -1};
        s.w.input().fingerMove(0, kLookFinger + eng::Vec2{static_cast<float>(i), 0});
        s.frames(1);
        if (s.in->look.x >= 0) ++writes;
    }
    EXPECT_EQ(writes, 4);
}

TEST(TouchField, HidingTheFieldLetsGoOfItsFinger) {
    Look s;
    s.w.input().fingerDown(0, kLookFinger);
    s.frames(1);
    s.field->pressedStick = true;
    s.field->gameObject()->SetActive(false);
    EXPECT_FALSE(s.field->pressed);
    EXPECT_FALSE(s.field->pressedStick);
    s.field->gameObject()->SetActive(true);
    s.w.input().fingerMove(0, kLookFinger + eng::Vec2{50, 0});
    s.frames(1);
    EXPECT_EQ(s.pitchYaw().y, 0.0f) << "the old finger no longer looks";
}

} // namespace
