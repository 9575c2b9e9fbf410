#include "game/controls/TouchField.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"

void TouchField::Update() {
    if (!pressed) {
        touchOffset = {};
        return;
    }
    const eng::Input& in = world().input();
    // The holding finger by its id: with a second finger on the move stick the list's order
    // says nothing about which touch is ours.
    eng::Vec2 position = in.mousePosition();
    for (const eng::Touch& t : in.touches())
        if (t.fingerId == pointerId) position = t.position;
    touchOffset = position - lastPosition;
    lastPosition = position;
    timer += world().time().deltaTime;
    if (timer >= timerSmooth) {
        if (eng::PlayerInputs* record = need(cont, "cont")) record->look = touchOffset;
        timer = 0.0f;
    }
}

void TouchField::OnDisable() {
    // The finger's release cannot reach a hidden field.
    pressed = false;
    pressedStick = false;
}

void TouchField::OnPointerDown(const eng::PointerEvent& e) {
    pressed = true;
    pointerId = e.pointerId;
    lastPosition = e.position;
}

void TouchField::OnPointerUp(const eng::PointerEvent&) { pressed = false; }
