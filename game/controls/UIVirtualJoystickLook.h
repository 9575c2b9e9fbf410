#pragma once
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/controls/TouchField.h"

// The on-screen aiming joystick: the finger's place in the area becomes a look vector sent to
// `joystickOutputEvent`; the knob stays inside `joystickRange` while the output keeps growing.
class UIVirtualJoystickLook : public eng::Behaviour<UIVirtualJoystickLook> {
public:
    eng::Ref<eng::RectTransform> containerRect;
    eng::Ref<eng::RectTransform> handleRect;  // optional knob
    float joystickRange = 50.0f;              // knob travel at full deflection
    float magnitudeMultiplier = 1.0f;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;
    eng::EventListOf<eng::Vec2> joystickOutputEvent;
    eng::Ref<TouchField> touch;

    void Start() override;
    void OnDisable() override;

    bool wantsPointer() const override { return true; }
    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnDrag(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;

    void OutputPointerEventValue(eng::Vec2 pointerPosition);
    void UpdateHandleRectPosition(eng::Vec2 newPosition);

private:
    void release();
    bool held_ = false;
};
