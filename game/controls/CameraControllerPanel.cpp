/*
 * Records which pointer pressed the panel, so CameraController can pick that finger out of the
 * touches; release and disabling both clear the flag.
 */
#include "game/controls/CameraControllerPanel.h"

#include "engine/input/PointerEvent.h"

void CameraControllerPanel::OnPointerDown(const eng::PointerEvent& e) {
    if (e.current != gameObject()) return;
    pressed = true;
    fingerId = e.pointerId;
}

void CameraControllerPanel::OnPointerUp(const eng::PointerEvent&) { pressed = false; }

// The finger's release cannot reach a hidden panel.
void CameraControllerPanel::OnDisable() { pressed = false; }
