#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Root of a UI tree, drawn over the 3D view. It matches the screen's height: the reference
// height always spans the screen, and the canvas is as wide as the screen's shape makes it
// (1920 units at 16:9, 2340 at 19.5:9, 1440 at 4:3), so anchors reach the real screen edges.
class Canvas : public Behaviour<Canvas> {
public:
    Vec2 referenceResolution{1920, 1080};
    int sortingOrder = 0;

    float scale() const;  // screen pixels per canvas unit
    Vec2 size() const;    // the canvas's extent in canvas units, covering the whole screen
    Vec2 toScreen(Vec2 canvasPoint) const;
    Vec2 toCanvas(Vec2 screenPoint) const;
};

} // namespace eng
