/*
 * Forwards this object's pointer-down and pointer-up events to a TouchField, which Start looks up
 * in the world when none is assigned.
 */
#include "game/controls/rotateRunning.h"

#include "engine/core/World.h"
#include "game/controls/TouchField.h"

void rotateRunning::Start() {
    if (!touch) touch = eng::Ref<TouchField>(world().findObjectOfType<TouchField>(true));
}

void rotateRunning::OnPointerDown(const eng::PointerEvent& e) {
    if (TouchField* t = need(touch, "touch")) t->OnPointerDown(e);
}

void rotateRunning::OnPointerUp(const eng::PointerEvent& e) {
    if (TouchField* t = need(touch, "touch")) t->OnPointerUp(e);
}
