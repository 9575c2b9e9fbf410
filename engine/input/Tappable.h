#pragma once
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Math.h"

namespace eng {

// A 3D object the finger can tap; picked by a ray from the enabled camera against its box.
class Tappable : public Behaviour<Tappable> {
public:
    Vec3 center;               // local
    Vec3 size = Vec3::one();   // local
    EventList onDown;
    EventList onUp;
    EventList onClick;

    Bounds worldBounds() const;
    bool wantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { onDown.invoke(); }
    void OnPointerUp(const PointerEvent&) override { onUp.invoke(); }
    void OnPointerClick(const PointerEvent&) override { onClick.invoke(); }
};

} // namespace eng
