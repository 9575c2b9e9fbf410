#pragma once
#include "engine/core/EventList.h"
#include "engine/ui/Graphic.h"

namespace eng {

// Binds pointer events on a UI element to actions (hold-to-wind controls and the like).
// A press is always answered by one release: hiding or disabling the element under a held
// finger releases it then, since the finger's own release can no longer reach it.
class EventTrigger : public Behaviour<EventTrigger> {
public:
    EventList pointerDown;
    EventList pointerUp;
    EventList drag;
    EventList click;

    bool held() const { return held_ > 0; }

    bool wantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override {
        ++held_;
        pointerDown.invoke();
    }
    void OnPointerUp(const PointerEvent&) override {
        if (held_ == 0) return;
        --held_;
        pointerUp.invoke();
    }
    void OnDrag(const PointerEvent&) override { drag.invoke(); }
    void OnPointerClick(const PointerEvent&) override { click.invoke(); }
    void OnDisable() override {
        for (; held_ > 0; --held_) pointerUp.invoke();
    }

private:
    int held_ = 0;
};

} // namespace eng
