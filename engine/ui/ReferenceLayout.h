#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Lays this object's children out as on the reference screen, in a box of the reference's
// shape scaled uniformly to fit inside the object's rectangle and placed at `align`; their
// positions, sizes and fonts shrink with the box. For a page that must show whole on a
// narrower screen (a 4:3 one), where the object's own picture still covers its rectangle.
// Along an axis a child stretches on (a backdrop, a band across the screen), it still spans
// the whole rectangle.
class ReferenceLayout : public Behaviour<ReferenceLayout> {
public:
    Vec2 reference{1920, 1080};
    Vec2 align{0.5f, 0.5f};  // where the box sits in the rectangle: {0.5, 0} at the bottom
};

} // namespace eng
