/*
 * Feeds made-up SDL events into SDL's queue, runs a frame, then checks what the world's Input
 * reports or how often a button was clicked. Events pushed between two frame() calls are taken
 * together by the next one, so the place of each frame() decides which phase or press a test sees.
 * SDL counts y from the top and the engine from the bottom, so expected positions are flipped
 * against the window height: the window is 640 by 360.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/window/WindowFixture.h"

using namespace eng;

namespace {

class WindowInput : public testsupport::WindowTest {
protected:
    // A button in the middle of the lower left quarter; returns its centre in window
    // coordinates (SDL's: origin top-left).
    SDL_Point addButton() {
        GameObject* c = world->create("Canvas");
        c->AddComponent<Canvas>();
        c->AddComponent<RectTransform>()->fill();
        GameObject* b = world->create("resumeGame", c);
        auto* rt = b->AddComponent<RectTransform>();
        // Both anchors at a quarter put the centre at (160, 90) from the bottom left; the return
        // below flips that to (160, 270) for SDL.
        rt->anchorMin = rt->anchorMax = {0.25f, 0.25f};
        rt->sizeDelta = {300, 150};
        b->AddComponent<Image>();
        b->AddComponent<Button>()->onClick.add(std::function<void()>([this] { ++clicks; }));
        Vec2 centre = rt->screenRect().center();
        return {static_cast<int>(centre.x), kHeight - static_cast<int>(centre.y)};
    }
    // The default device id 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks the mouse events
    // SDL makes up from touches. SDL_PushEvent returns 1 only when the event was queued, 0 when a
    // filter dropped it. A failed ASSERT leaves just this helper, not the calling test.
    void mouse(Uint32 type, SDL_Point at, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = at.x;
        e.button.y = at.y;
        e.button.windowID = SDL_GetWindowID(device->window());
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // x and y are fractions of the window from its top left, as SDL reports touches, not pixels.
    void finger(Uint32 type, float x, float y, SDL_TouchID touch = 3, SDL_FingerID id = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Only the keycode is filled in and the scancode stays zero, so the input code has to
    // recognise keys by keysym.sym.
    void key(SDL_Keycode sym, Uint32 type = SDL_KEYDOWN, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.sym = sym;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Counted up by the button's onClick; gtest builds a new fixture for each test, so it starts
    // at 0.
    int clicks = 0;
};

TEST_F(WindowInput, MouseClickOnAButtonFiresItsClick) {
    SDL_Point at = addButton();
    ASSERT_TRUE(frame());
    mouse(SDL_MOUSEBUTTONDOWN, at);
    ASSERT_TRUE(frame());
    ASSERT_EQ(world->input().touchCount(), 1);
    EXPECT_EQ(world->input().GetTouch(0).fingerId, SdlInput::kMouseFinger);
    // The press alone must not click; the click comes with the release.
    EXPECT_EQ(clicks, 0);
    mouse(SDL_MOUSEBUTTONUP, at);
    ASSERT_TRUE(frame());
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInput, MouseMovesWithoutAButtonAreNoTouches) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 60;
    SDL_PushEvent(&e);
    ASSERT_TRUE(frame());
    EXPECT_EQ(world->input().touchCount(), 0);
    // 60 pixels from the top is 300 from the bottom.
    EXPECT_EQ(world->input().mousePosition(), (Vec2{100, kHeight - 60}));
}

TEST_F(WindowInput, MouseClickBesideTheButtonDoesNothing) {
    SDL_Point at = addButton();
    SDL_Point away{at.x + 200, at.y};
    mouse(SDL_MOUSEBUTTONDOWN, away);
    ASSERT_TRUE(frame());
    mouse(SDL_MOUSEBUTTONUP, away);
    ASSERT_TRUE(frame());
    EXPECT_EQ(clicks, 0);
}

// Finger and mouse events for the same contact are queued before one frame, so both reach the
// input together and only one touch may come out.
TEST_F(WindowInput, ATouchIsHandledOnceThoughSdlAlsoReportsItAsMouse) {
    SDL_Point at = addButton();
    // The cast comes before the division, which would otherwise be done in integers and give 0.
    float x = static_cast<float>(at.x) / kWidth, y = static_cast<float>(at.y) / kHeight;
    finger(SDL_FINGERDOWN, x, y);
    mouse(SDL_MOUSEBUTTONDOWN, at, SDL_TOUCH_MOUSEID);
    ASSERT_TRUE(frame());
    EXPECT_EQ(world->input().touchCount(), 1);
    finger(SDL_FINGERUP, x, y);
    mouse(SDL_MOUSEBUTTONUP, at, SDL_TOUCH_MOUSEID);
    ASSERT_TRUE(frame());
    // One more frame gives a second, late click the chance to show up in the count.
    ASSERT_TRUE(frame());
    EXPECT_EQ(clicks, 1);
}

// Finger down at (0.25, 0.5) is (160, 180); moving to (0.5, 0.25) gives x 320 and y (1 - 0.25) *
// 360 = 270, so the movement is (160, 90). The lifted finger is still listed for one frame as
// Ended and is gone in the next.
TEST_F(WindowInput, FingerDragReportsPhasesPositionsAndMovement) {
    // Pushed before the loop, so the first step, which has no event of its own, sees Began.
    finger(SDL_FINGERDOWN, 0.25f, 0.5f);
    struct Step {
        Uint32 event;  // 0: no event this frame
        float x, y;
        TouchPhase phase;
        Vec2 position, delta;
    };
    const Step steps[] = {
        {0, 0, 0, TouchPhase::Began, {160, 180}, {0, 0}},
        {SDL_FINGERMOTION, 0.5f, 0.25f, TouchPhase::Moved, {320, 270}, {160, 90}},
        {0, 0, 0, TouchPhase::Stationary, {320, 270}, {0, 0}},
        {SDL_FINGERMOTION, 0.5f, 0.5f, TouchPhase::Moved, {320, 180}, {0, -90}},
        {SDL_FINGERUP, 0.5f, 0.5f, TouchPhase::Ended, {320, 180}, {0, 0}},
    };
    int id = -1;
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.phase));
        if (s.event) finger(s.event, s.x, s.y);
        ASSERT_TRUE(frame());
        ASSERT_EQ(world->input().touchCount(), 1);
        const Touch& t = world->input().GetTouch(0);
        // The id from the first frame is the reference for the later ones; it need not equal SDL's
        // own finger id.
        if (id < 0) id = t.fingerId;
        EXPECT_EQ(t.fingerId, id) << "one finger keeps its id";
        EXPECT_NE(t.fingerId, SdlInput::kMouseFinger);
        EXPECT_EQ(t.phase, s.phase);
        EXPECT_NEAR(t.position.x, s.position.x, 0.5f);
        EXPECT_NEAR(t.position.y, s.position.y, 0.5f);
        EXPECT_NEAR(t.deltaPosition.x, s.delta.x, 0.5f);
        EXPECT_NEAR(t.deltaPosition.y, s.delta.y, 0.5f);
    }
    ASSERT_TRUE(frame());
    EXPECT_EQ(world->input().touchCount(), 0);
}

TEST_F(WindowInput, TwoFingersGetTheirOwnIds) {
    finger(SDL_FINGERDOWN, 0.1f, 0.1f, 3, 100);
    finger(SDL_FINGERDOWN, 0.9f, 0.9f, 3, 200);
    ASSERT_TRUE(frame());
    ASSERT_EQ(world->input().touchCount(), 2);
    EXPECT_NE(world->input().GetTouch(0).fingerId, world->input().GetTouch(1).fingerId);
}

// No key release is sent, so backPressed() has to fall back by itself after one frame. The space
// bar shows that not just any key counts as back.
TEST_F(WindowInput, BackKeysReachTheBackAction) {
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        SCOPED_TRACE(k);
        key(k);
        ASSERT_TRUE(frame());
        EXPECT_TRUE(world->input().backPressed());
        ASSERT_TRUE(frame());
        EXPECT_FALSE(world->input().backPressed()) << "one press, one frame";
    }
    key(SDLK_SPACE);
    ASSERT_TRUE(frame());
    EXPECT_FALSE(world->input().backPressed());
}

// The press and its repeat arrive in the same frame, and the key must stay held until SDL_KEYUP.
// The right shift key has to show up as the general Key::Shift.
TEST_F(WindowInput, WalkingKeysAreHeldFromPressToReleaseThroughRepeats) {
    struct Pair {
        SDL_Keycode sym;
        Key key;
    };
    for (Pair p : {Pair{SDLK_w, Key::W}, Pair{SDLK_LEFT, Key::Left}, Pair{SDLK_RSHIFT, Key::Shift}, Pair{SDLK_SPACE, Key::Space}}) {
        SCOPED_TRACE(p.sym);
        key(p.sym);
        key(p.sym, SDL_KEYDOWN, 1);
        ASSERT_TRUE(frame());
        EXPECT_TRUE(world->input().keyHeld(p.key));
        key(p.sym, SDL_KEYUP);
        ASSERT_TRUE(frame());
        EXPECT_FALSE(world->input().keyHeld(p.key));
    }
}

TEST_F(WindowInput, QuitEventEndsTheLoop) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    // Polled directly rather than through frame(), because the returned false is itself the signal
    // to stop.
    EXPECT_FALSE(device->pollEvents(*world));
}

} // namespace
