#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroupChain.h"

namespace eng {

// A rectangle in canvas units (1080 units high, as wide as the screen's shape; y up).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // bottom-left corner and size
    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    // Sharing an edge is not overlapping.
    bool overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// Placement of a UI element inside its parent's rectangle.
class RectTransform : public Behaviour<RectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    // Stretch over the whole parent.
    void fill() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }
    // A full-height frame `width` units wide, flush with the parent's left (side 0) or right
    // (side 1): what is laid out from its centre for a 16:9 screen keeps to that side on
    // wider and narrower ones.
    void frameAt(float side, float width = 1920) {
        anchorMin = {side, 0};
        anchorMax = {side, 1};
        pivot = {side, 0.5f};
        sizeDelta = {width, 0};
        anchoredPosition = {0, 0};
    }
    // The rectangle in canvas units, after the parents' layout and the object's scale.
    Rect canvasRect() const;
    // How much a reference layout above shrinks this element's offsets, size and fonts (1: none).
    float contentScale() const;
    // Screen pixel rectangle (origin bottom-left).
    Rect screenRect() const;
    // Screen point to a point relative to this rectangle's pivot, in canvas units.
    Vec2 screenToLocal(Vec2 screen) const;
    // The canvas groups above and the canvas this element is drawn on.
    const CanvasGroupChain& groups() const { return groups_; }

private:
    struct Layout {
        Rect rect;
        float scale;  // of the offsets and size, from a reference layout above
    };
    Layout layout() const;
    CanvasGroupChain groups_;
};

} // namespace eng
