#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PlayerInputs.h"

namespace eng {

// An on-screen button that holds one flag of the input record while a finger is on it;
// hiding it lets go.
class OnScreenButton : public Behaviour<OnScreenButton> {
public:
    enum class Control { Jump, Sprint };
    Ref<PlayerInputs> inputs;
    Control control = Control::Jump;

    bool held() const { return held_ > 0; }

    bool wantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDisable() override;

private:
    void write(bool on);
    int held_ = 0;
};

} // namespace eng
