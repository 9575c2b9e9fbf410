// The on-screen move stick and buttons, and the desktop keys, writing the input record.
#include <gtest/gtest.h>

#include "CanvasWorld.h"
#include "engine/input/KeyboardInputs.h"
#include "engine/input/PlayerInputs.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"

namespace {

// Seconds per step. Input calls only take effect once a step has run, so the tests move fingers or
// keys first and check the record after.
constexpr double kFrame = 1.0 / 60;
constexpr eng::Vec2 kStickAt{300, 300};
// How far the finger travels for full deflection: with 100, an offset of 50 gives a move of 0.5.
constexpr float kRange = 100;

// One stick with its knob and one jump button, both writing to the same PlayerInputs. The world
// creates the objects, and these pointers just refer to them.
struct Controls : testsupport::CanvasWorld {
    eng::PlayerInputs* in = nullptr;
    eng::OnScreenStick* stick = nullptr;
    eng::RectTransform* knob = nullptr;
    eng::OnScreenButton* jump = nullptr;

    Controls() {
        world.setScreenSize(1920, 1080);
        in = world.create("body")->AddComponent<eng::PlayerInputs>();
        // The stick covers 150 to 450 on both axes, so every finger offset used below, up to 130,
        // still starts or stays over it.
        eng::GameObject* s = piece("stick", kStickAt, {300, 300});
        knob = world.create("knob", s)->AddComponent<eng::RectTransform>();
        stick = s->AddComponent<eng::OnScreenStick>();
        stick->inputs = in;
        stick->handle = knob;
        stick->movementRange = kRange;
        jump = piece("jump", {1700, 300}, {200, 200})->AddComponent<eng::OnScreenButton>();
        jump->inputs = in;
    }
    eng::GameObject* piece(const char* name, eng::Vec2 at, eng::Vec2 size) {
        return testsupport::uiPiece(world, canvas, name, at, size);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
};

TEST(OnScreenStick, TheFingersOffsetIsTheMoveUpToFullDeflectionAndTheKnobFollows) {
    Controls c;
    c.world.input().fingerDown(1, kStickAt + eng::Vec2{50, 0});
    c.frames(1);
    EXPECT_FLOAT_EQ(c.in->move.x, 0.5f);
    EXPECT_TRUE(c.in->analogMovement);
    // 130 is past the range of 100, so the move is cut to 1 and the knob stops at 100 instead of
    // following the finger out.
    c.world.input().fingerMove(1, kStickAt + eng::Vec2{0, 130});
    c.frames(1);
    EXPECT_FLOAT_EQ(c.in->move.y, 1.0f) << "past the rim is full deflection";
    EXPECT_FLOAT_EQ(c.knob->anchoredPosition.y, kRange);
    c.world.input().fingerUp(1, kStickAt + eng::Vec2{0, 130});
    c.frames(1);
    EXPECT_EQ(c.in->move, eng::Vec2{});
    EXPECT_EQ(c.knob->anchoredPosition, eng::Vec2{});
}

TEST(OnScreenStick, ASecondFingerOnTheStickDoesNotTakeIt) {
    Controls c;
    c.world.input().fingerDown(1, kStickAt + eng::Vec2{-40, 0});
    c.frames(1);
    // Taking over would give 0.4, and ending the hold on the second finger's release would give 0.
    // Only the first finger's -40 over 100 leaves -0.4.
    c.world.input().fingerDown(2, kStickAt + eng::Vec2{40, 0});
    c.frames(1);
    c.world.input().fingerUp(2, kStickAt + eng::Vec2{40, 0});
    c.frames(1);
    EXPECT_FLOAT_EQ(c.in->move.x, -0.4f);
}


// No frame is stepped between hiding and checking, so the controls must clear the record and
// centre the knob as they are switched off. Deactivating the object and disabling the component
// are both tried.
TEST(OnScreenControls, HiddenWhileHeldTheyLetGo) {
    for (bool hideObject : {true, false}) {
        Controls c;
        c.world.input().fingerDown(1, kStickAt + eng::Vec2{60, 0});
        c.world.input().fingerDown(2, {1700, 300});
        c.frames(1);
        // Both controls must really be held first, or the checks after hiding would pass without
        // proving anything.
        ASSERT_TRUE(c.in->jump);
        ASSERT_NE(c.in->move, eng::Vec2{});
        if (hideObject) {
            c.stick->gameObject()->SetActive(false);
            c.jump->gameObject()->SetActive(false);
        } else {
            c.stick->setEnabled(false);
            c.jump->setEnabled(false);
        }
        EXPECT_EQ(c.in->move, eng::Vec2{}) << hideObject;
        EXPECT_FALSE(c.in->jump) << hideObject;
        EXPECT_EQ(c.knob->anchoredPosition, eng::Vec2{}) << hideObject;
    }
}

TEST(KeyboardInputs, KeysWalkJumpAndRunAndLeaveTheStickAloneWhenNoneIsHeld) {
    Controls c;
    auto* keys = c.in->gameObject()->AddComponent<eng::KeyboardInputs>();
    keys->inputs = c.in;
    int runs = 0, stops = 0;
    keys->sprintPressed.add([&runs] { ++runs; });
    keys->sprintReleased.add([&stops] { ++stops; });
    eng::Input& in = c.world.input();

    // Up and right together would be (1, 1), with length 1.41. Scaled back to length 1, each part
    // is 0.7071.
    in.keyDown(eng::Key::W);
    in.keyDown(eng::Key::Right);
    c.frames(1);
    EXPECT_NEAR(c.in->move.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(c.in->move.y, 0.7071f, 1e-4f);
    in.keyDown(eng::Key::S);
    c.frames(1);
    EXPECT_EQ(c.in->move, (eng::Vec2{1, 0})) << "forward and back cancel";
    in.keyUp(eng::Key::W);
    in.keyUp(eng::Key::S);
    in.keyUp(eng::Key::Right);
    c.frames(1);
    EXPECT_EQ(c.in->move, eng::Vec2{});

    c.world.input().fingerDown(1, kStickAt + eng::Vec2{0, 50});
    // The finger rests during the second frame, so its move must also outlast a frame in which
    // neither finger nor keys change.
    c.frames(2);
    EXPECT_FLOAT_EQ(c.in->move.y, 0.5f) << "no key held: the stick's move stands";

    in.keyDown(eng::Key::Shift);
    in.keyDown(eng::Key::Space);
    // The keys stay down for two frames, yet sprintPressed fires once: it marks the change, not
    // the holding.
    c.frames(2);
    EXPECT_TRUE(c.in->sprint);
    EXPECT_TRUE(c.in->jump);
    EXPECT_EQ(runs, 1);
    in.keyUp(eng::Key::Shift);
    c.frames(1);
    EXPECT_FALSE(c.in->sprint);
    EXPECT_EQ(stops, 1);
}

TEST(Keys, NamesAreReadWhateverTheirCase) {
    EXPECT_EQ(eng::keyNamed("W"), eng::Key::W);
    EXPECT_EQ(eng::keyNamed("space"), eng::Key::Space);
    EXPECT_EQ(eng::keyNamed("Shift"), eng::Key::Shift);
    // A name that matches no key gives an empty optional rather than some default key.
    EXPECT_FALSE(eng::keyNamed("q").has_value());
}

} // namespace
