/*
 * Works out where a UI element sits by walking up its parents: layout() calls itself until it
 * reaches a canvas or a parent without a RectTransform, then applies anchors, offsets, pivot and
 * scale on the way back down. Nothing is cached, so each query repeats the walk. Rectangles stay
 * in canvas units until screenRect() converts them through the canvas.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ReferenceLayout.h"

namespace eng {

RectTransform::Layout RectTransform::layout() const {
    GameObject* o = gameObject();
    if (const Canvas* c = o->GetComponent<Canvas>()) return {{0, 0, c->size().x, c->size().y}, 1.0f};
    Layout parent{{0, 0, 1920, 1080}, 1.0f};
    GameObject* p = o->parent();
    if (p && p->GetComponent<RectTransform>()) {
        parent = p->GetComponent<RectTransform>()->layout();
        // For example, a 1440x1080 parent with a 1920x1080 reference gives s = min(0.75, 1) = 0.75
        // and a 1440x810 box, which align.y = 0.5 lifts by 135.
        if (const auto* fit = p->GetComponent<ReferenceLayout>();
            fit && fit->enabled() && fit->reference.x > 0 && fit->reference.y > 0) {
            const Rect& full = parent.rect;
            float s = std::min(full.w / fit->reference.x, full.h / fit->reference.y);
            Vec2 box = fit->reference * s;
            // Along an axis the child stretches on, it still spans the whole rectangle.
            const bool spanX = anchorMin.x != anchorMax.x, spanY = anchorMin.y != anchorMax.y;
            // s replaces the inherited scale instead of multiplying it, because the parent's
            // rectangle already includes shrinking from further up.
            parent = {{spanX ? full.x : full.x + (full.w - box.x) * fit->align.x,
                       spanY ? full.y : full.y + (full.h - box.y) * fit->align.y, spanX ? full.w : box.x,
                       spanY ? full.h : box.y},
                      s};
        }
    } else if (const Canvas* c = o->GetComponentInParent<Canvas>()) {
        parent = {{0, 0, c->size().x, c->size().y}, 1.0f};
    }
    const Rect& pr = parent.rect;
    const float k = parent.scale;
    Vec2 aMin{pr.x + pr.w * anchorMin.x, pr.y + pr.h * anchorMin.y};
    Vec2 aMax{pr.x + pr.w * anchorMax.x, pr.y + pr.h * anchorMax.y};
    // With anchors 0 and 1 across 1920 units, a sizeDelta.x of -100 at k = 1 gives a width of
    // 1820.
    Vec2 size{(aMax.x - aMin.x) + sizeDelta.x * k, (aMax.y - aMin.y) + sizeDelta.y * k};
    Vec2 ref{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    Vec2 pivotPoint = ref + anchoredPosition * k;
    Vec3 s = o->transform.localScale;
    Vec2 scaled{size.x * s.x, size.y * s.y};
    // Scaling keeps the pivot point fixed, so the corner is measured back from it.
    return {{pivotPoint.x - scaled.x * pivot.x, pivotPoint.y - scaled.y * pivot.y, scaled.x, scaled.y}, k};
}

Rect RectTransform::canvasRect() const { return layout().rect; }

float RectTransform::contentScale() const { return layout().scale; }

Rect RectTransform::screenRect() const {
    Rect r = canvasRect();
    const Canvas* c = gameObject()->GetComponentInParent<Canvas>();
    if (!c) return r;
    Vec2 lo = c->toScreen({r.x, r.y});
    float s = c->scale();
    return {lo.x, lo.y, r.w * s, r.h * s};
}

Vec2 RectTransform::screenToLocal(Vec2 screen) const {
    const Canvas* c = gameObject()->GetComponentInParent<Canvas>();
    Vec2 p = c ? c->toCanvas(screen) : screen;
    Rect r = canvasRect();
    return {p.x - (r.x + r.w * pivot.x), p.y - (r.y + r.h * pivot.y)};
}

} // namespace eng
