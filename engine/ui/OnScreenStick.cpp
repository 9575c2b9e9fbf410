/*
 * Follows the first finger that presses, turns its position into a vector of length 1 at most, and
 * moves the knob by the same offset.
 */
#include "engine/ui/OnScreenStick.h"

#include "engine/input/PointerEvent.h"

namespace eng {

void OnScreenStick::OnPointerDown(const PointerEvent& e) {
    if (held()) return;
    pointer_ = e.pointerId;
    if (PlayerInputs* in = inputs.get()) in->analogMovement = true;
    follow(e.position);
}

void OnScreenStick::OnDrag(const PointerEvent& e) {
    if (e.pointerId == pointer_) follow(e.position);
}

void OnScreenStick::OnPointerUp(const PointerEvent& e) {
    if (e.pointerId == pointer_) release();
}

void OnScreenStick::OnDisable() {
    if (held()) release();
}

void OnScreenStick::follow(Vec2 screen) {
    auto* area = GetComponent<RectTransform>();
    // Written as a negation so that a NaN range is refused too, before the division.
    if (!area || !(movementRange > 0)) return;
    Vec2 p = area->screenToLocal(screen) * (1.0f / movementRange);
    const float l = p.length();
    // With a range of 110, an offset of (0, 165) has length 1.5 and is shortened to (0, 1); the
    // knob stops at 110.
    if (l > 1.0f) p = p * (1.0f / l);
    if (PlayerInputs* in = inputs.get()) in->move = p;
    if (RectTransform* knob = handle.get()) knob->anchoredPosition = p * movementRange;
}

void OnScreenStick::release() {
    pointer_ = -1;
    if (PlayerInputs* in = inputs.get()) in->move = {};
    if (RectTransform* knob = handle.get()) knob->anchoredPosition = {};
}

} // namespace eng
