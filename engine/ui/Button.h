#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/EventList.h"
#include "engine/ui/CanvasGroupChain.h"
#include "engine/ui/Graphic.h"

namespace eng {

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// Clicks fire onClick while the button and every canvas group above it are interactable.
class Button : public Behaviour<Button> {
public:
    bool interactable = true;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // tinted by state; defaults to a graphic on the same object
    EventList onClick;

    bool isInteractable() const;  // own flag, enabled, and the groups above
    bool pressed() const { return pressed_; }
    Color currentTint() const;

    bool wantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void LateUpdate() override;

private:
    bool pressed_ = false;
    CanvasGroupChain groups_;
};

} // namespace eng
