#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Lays this object's children out as on the reference screen, in a box of the reference's
// shape scaled uniformly to fit inside the object's rectangle and centred in it; their
// positions, sizes and fonts shrink with the box. For a page that must show whole on a
// narrower screen (a 4:3 one), where the object's own picture still covers its rectangle.
class ReferenceLayout : public Behaviour<ReferenceLayout> {
public:
    Vec2 reference{1920, 1080};
};

} // namespace eng
