#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/controls/TouchField.h"

// On the run button: its finger also steers the view, as on the look field.
class rotateRunning : public eng::Behaviour<rotateRunning> {
public:
    eng::Ref<TouchField> touch;

    void Start() override;

    bool wantsPointer() const override { return true; }
    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;
};
