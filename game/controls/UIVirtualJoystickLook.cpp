#include "game/controls/UIVirtualJoystickLook.h"

#include "engine/input/PointerEvent.h"
#include "game/controls/TouchField.h"

void UIVirtualJoystickLook::Start() {
    if (handleRect) UpdateHandleRectPosition({});
}

void UIVirtualJoystickLook::OnPointerDown(const eng::PointerEvent& e) {
    OnDrag(e);
    held_ = true;
    if (TouchField* t = need(touch, "touch")) t->pressedStick = true;
}

void UIVirtualJoystickLook::OnDrag(const eng::PointerEvent& e) {
    eng::RectTransform* area = need(containerRect, "containerRect");
    if (!area) return;
    const eng::Rect r = area->canvasRect();
    // An area of no size has no place to point at: dividing by it would turn the view into NaN.
    if (!(r.w > 0.0f) || !(r.h > 0.0f)) return;
    eng::Vec2 p = area->screenToLocal(e.position);
    p = {p.x / r.w * 2.5f, p.y / r.h * 2.5f};
    const float l = p.length();
    const eng::Vec2 clamped = l > 1.0f ? p * (1.0f / l) : p;
    const eng::Vec2 output{invertXOutputValue ? -p.x : p.x, invertYOutputValue ? -p.y : p.y};
    OutputPointerEventValue(output * magnitudeMultiplier);
    if (handleRect) UpdateHandleRectPosition(clamped * joystickRange);
}

void UIVirtualJoystickLook::OnPointerUp(const eng::PointerEvent&) { release(); }

void UIVirtualJoystickLook::OnDisable() {
    // Hidden while held: the finger's release will not come, so it is let go here.
    if (held_) release();
}

void UIVirtualJoystickLook::release() {
    held_ = false;
    if (TouchField* t = touch.get()) t->pressedStick = false;
    OutputPointerEventValue({});
    if (handleRect) UpdateHandleRectPosition({});
}

void UIVirtualJoystickLook::OutputPointerEventValue(eng::Vec2 pointerPosition) { joystickOutputEvent.invoke(pointerPosition); }

void UIVirtualJoystickLook::UpdateHandleRectPosition(eng::Vec2 newPosition) {
    if (eng::RectTransform* knob = handleRect.get()) knob->anchoredPosition = newPosition;
}
