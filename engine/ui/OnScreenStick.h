#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PlayerInputs.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// An on-screen move stick: the finger's offset from the area's centre, up to `movementRange`
// canvas units, becomes `move` of the input record (analog). Only the finger that pressed it
// steers it; letting go, or hiding it, recentres it.
class OnScreenStick : public Behaviour<OnScreenStick> {
public:
    Ref<PlayerInputs> inputs;
    Ref<RectTransform> handle;  // the knob, optional
    float movementRange = 110.0f;

    bool held() const { return pointer_ >= 0; }

    bool wantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDisable() override;

private:
    void follow(Vec2 screen);
    void release();
    int pointer_ = -1;
};

} // namespace eng
