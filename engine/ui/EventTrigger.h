#pragma once
#include "engine/core/EventList.h"
#include "engine/ui/Graphic.h"

namespace eng {

// Binds pointer events on a UI element to actions (hold-to-wind controls and the like).
class EventTrigger : public Behaviour<EventTrigger> {
public:
    EventList pointerDown;
    EventList pointerUp;
    EventList drag;
    EventList click;

    bool wantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { pointerDown.invoke(); }
    void OnPointerUp(const PointerEvent&) override { pointerUp.invoke(); }
    void OnDrag(const PointerEvent&) override { drag.invoke(); }
    void OnPointerClick(const PointerEvent&) override { click.invoke(); }
};

} // namespace eng
