/*
 * Presses and drags both go through setFromPointer() to setValue(), which clamps and then notifies
 * listeners only if the stored value changed.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace eng {

float Slider::clampValue(float v) const {
    // NaN fails both range comparisons below, so it has to be replaced first.
    if (v != v) v = minValue;
    if (v < minValue) v = minValue;
    if (v > maxValue) v = maxValue;
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::setValue(float v) {
    v = clampValue(v);
    if (v == value_) return;
    value_ = v;
    onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float v) { value_ = clampValue(v); }

float Slider::normalizedValue() const {
    // An empty or reversed range gives 0 instead of dividing by zero or a negative span.
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

bool Slider::isInteractable() const { return interactable && groups_.allowInteraction(gameObject()); }

void Slider::setFromPointer(const PointerEvent& e) {
    if (!isInteractable()) return;
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->screenRect();
    if (r.w <= 0) return;
    // A press at x = 250 on a slider from 200 to 400 gives t = 0.25.
    float t = (e.position.x - r.x) / r.w;
    setValue(minValue + (maxValue - minValue) * clamp01(t));
}

void Slider::OnPointerDown(const PointerEvent& e) { setFromPointer(e); }
void Slider::OnDrag(const PointerEvent& e) { setFromPointer(e); }

} // namespace eng
