#pragma once
#include "engine/core/Manager.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PlayerInputs.h"

// The invisible look area: while a finger (or the mouse) is held on it, its travel becomes
// `look` of the input record.
class TouchField : public eng::Manager<TouchField> {
public:
    eng::Vec2 touchOffset;
    eng::Vec2 lastPosition;
    float timerSmooth = 0.0f;  // least seconds between writes of `look`
    float timer = 0.0f;
    eng::Ref<eng::PlayerInputs> cont;
    bool pressed = false;
    bool pressedStick = false;  // the aiming joystick is held
    int pointerId = -1;         // finger id of the holding finger

    void Update() override;
    void OnDisable() override;

    bool wantsPointer() const override { return true; }
    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;
};
