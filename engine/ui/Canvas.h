#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Root of a UI tree: a 1920x1080 reference area scaled uniformly into the screen and
// centred (letterboxed on other aspect ratios). Drawn over the 3D view.
class Canvas : public Behaviour<Canvas> {
public:
    Vec2 referenceResolution{1920, 1080};
    int sortingOrder = 0;

    float scale() const;      // screen pixels per canvas unit
    Vec2 screenOrigin() const;  // screen position of the canvas's bottom-left corner
    Vec2 toScreen(Vec2 canvasPoint) const;
    Vec2 toCanvas(Vec2 screenPoint) const;
};

} // namespace eng
