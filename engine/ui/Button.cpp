/*
 * Keeps a pressed state from pointer events and, in each LateUpdate, writes the matching colour
 * into its graphic's tint, which the UI renderer multiplies in.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace eng {

bool Button::isInteractable() const {
    return interactable && isActiveAndEnabled() && groups_.allowInteraction(gameObject());
}

Color Button::currentTint() const {
    if (!isInteractable()) return colors.disabled;
    if (pressed_) return colors.pressed;
    return colors.normal;
}

void Button::OnPointerDown(const PointerEvent&) {
    if (isInteractable()) pressed_ = true;
}

// Clears without asking isInteractable(), so a button disabled during a press still lets go.
void Button::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Button::OnPointerClick(const PointerEvent&) {
    if (isInteractable()) onClick.invoke();
}

void Button::LateUpdate() {
    Graphic* g = targetGraphic ? targetGraphic.get() : gameObject()->GetComponent<Graphic>();
    if (g) g->tint = currentTint();
}

} // namespace eng
