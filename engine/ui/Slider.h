#pragma once
#include "engine/core/EventList.h"
#include "engine/ui/CanvasGroupChain.h"
#include "engine/ui/Graphic.h"

namespace eng {

// Horizontal slider; a press or drag sets the value from the pointer's place along it.
class Slider : public Behaviour<Slider> {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    EventListOf<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);                 // clamps, notifies when it changes
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    // Own flag and the canvas groups above.
    bool isInteractable() const;

    bool wantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

private:
    void setFromPointer(const PointerEvent& e);
    float clampValue(float v) const;
    float value_ = 0.0f;
    CanvasGroupChain groups_;
};

} // namespace eng
