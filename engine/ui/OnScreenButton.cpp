/*
 * Counts the fingers on the button, so the flag goes off only when the last one lifts: two down
 * and one up leave it on.
 */
#include "engine/ui/OnScreenButton.h"

namespace eng {

void OnScreenButton::OnPointerDown(const PointerEvent&) {
    ++held_;
    write(true);
}

void OnScreenButton::OnPointerUp(const PointerEvent&) {
    if (held_ == 0) return;
    if (--held_ == 0) write(false);
}

void OnScreenButton::OnDisable() {
    if (held_ == 0) return;
    held_ = 0;
    write(false);
}

void OnScreenButton::write(bool on) {
    PlayerInputs* in = inputs.get();
    if (!in) return;
    (control == Control::Jump ? in->jump : in->sprint) = on;
}

} // namespace eng
