/*
 * Compares the held keys with those of the previous Update and writes jump and sprint only when
 * they change, so another writer's value survives while the keys rest.
 */
#include "engine/input/KeyboardInputs.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace eng {

void KeyboardInputs::Update() {
    PlayerInputs* in = inputs.get();
    if (!in) return;
    const Input& keys = world().input();
    auto held = [&keys](Key a, Key b) { return keys.keyHeld(a) || keys.keyHeld(b); };
    Vec2 m{(held(Key::D, Key::Right) ? 1.0f : 0.0f) - (held(Key::A, Key::Left) ? 1.0f : 0.0f),
           (held(Key::W, Key::Up) ? 1.0f : 0.0f) - (held(Key::S, Key::Down) ? 1.0f : 0.0f)};
    const bool walking = m.x != 0 || m.y != 0;
    if (walking) {
        // Scaling to length 1 keeps diagonals no faster: W and D give (1, 1), written as about
        // (0.71, 0.71). Opposite keys cancel to zero and count as not walking.
        const float l = m.length();
        in->move = m * (1.0f / l);
    } else if (walking_) {
        in->move = {};
    }
    walking_ = walking;

    const bool jump = keys.keyHeld(Key::Space);
    if (jump != jumpHeld_) in->jump = jump;
    jumpHeld_ = jump;

    const bool sprint = keys.keyHeld(Key::Shift);
    if (sprint != sprintHeld_) {
        in->sprint = sprint;
        (sprint ? sprintPressed : sprintReleased).invoke();
    }
    sprintHeld_ = sprint;
}

void KeyboardInputs::OnDisable() {
    // Keys held while the body goes away must not walk it when it comes back.
    if (PlayerInputs* in = inputs.get()) {
        if (walking_) in->move = {};
        if (jumpHeld_) in->jump = false;
        if (sprintHeld_) in->sprint = false;
    }
    // Raised even when the record is gone, so listeners that heard the press also hear a release.
    if (sprintHeld_) sprintReleased.invoke();
    walking_ = jumpHeld_ = sprintHeld_ = false;
}

} // namespace eng
