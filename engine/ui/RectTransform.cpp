#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

Rect RectTransform::canvasRect() const {
    GameObject* o = gameObject();
    Rect parentRect;
    if (const Canvas* c = o->GetComponent<Canvas>()) {
        return {0, 0, c->referenceResolution.x, c->referenceResolution.y};
    }
    GameObject* p = o->parent();
    if (p && p->GetComponent<RectTransform>() && !p->GetComponent<Canvas>()) {
        parentRect = p->GetComponent<RectTransform>()->canvasRect();
    } else if (const Canvas* c = o->GetComponentInParent<Canvas>()) {
        parentRect = {0, 0, c->referenceResolution.x, c->referenceResolution.y};
    } else {
        parentRect = {0, 0, 1920, 1080};
    }
    Vec2 aMin{parentRect.x + parentRect.w * anchorMin.x, parentRect.y + parentRect.h * anchorMin.y};
    Vec2 aMax{parentRect.x + parentRect.w * anchorMax.x, parentRect.y + parentRect.h * anchorMax.y};
    Vec2 size{(aMax.x - aMin.x) + sizeDelta.x, (aMax.y - aMin.y) + sizeDelta.y};
    Vec2 ref{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    Vec2 pivotPoint = ref + anchoredPosition;
    Vec3 s = o->transform.localScale;
    Vec2 scaled{size.x * s.x, size.y * s.y};
    return {pivotPoint.x - scaled.x * pivot.x, pivotPoint.y - scaled.y * pivot.y, scaled.x, scaled.y};
}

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
