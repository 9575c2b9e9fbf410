/*
 * Adds and sets up the rectangles that position UI objects. Helpers taking an object add a
 * component to it, except spanWidth(), which edits the one already there. Those taking a world
 * create the object first.
 */
#include "scenes/kit/Rects.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ReferenceLayout.h"

namespace scenes::kit {

// Both anchors share one point, so sizeDelta is the actual size: {300, 80} gives 300 by 80
// whatever the parent measures.
eng::RectTransform* rect(eng::GameObject* o, const Place& place) {
    auto* r = o->AddComponent<eng::RectTransform>();
    r->anchorMin = place.anchor;
    r->anchorMax = place.anchor;
    r->anchoredPosition = place.position;
    r->sizeDelta = place.size;
    return r;
}

eng::RectTransform* fill(eng::GameObject* o) {
    auto* r = o->AddComponent<eng::RectTransform>();
    r->fill();
    return r;
}

eng::GameObject* group(eng::World& world, eng::GameObject* parent, const std::string& name) {
    eng::GameObject* o = world.create(name, parent);
    fill(o);
    return o;
}

eng::GameObject* sideFrame(eng::World& world, eng::GameObject* parent, const std::string& name, float side) {
    eng::GameObject* o = world.create(name, parent);
    o->AddComponent<eng::RectTransform>()->frameAt(side);
    return o;
}

// Needs an object that already has a RectTransform. A leftover anchoredPosition.x still shifts the
// stretched piece sideways.
eng::GameObject* spanWidth(eng::GameObject* o) {
    auto* r = o->GetComponent<eng::RectTransform>();
    r->anchorMin.x = 0;
    r->anchorMax.x = 1;
    r->sizeDelta.x = 0;
    return o;
}

eng::GameObject* fitReference(eng::GameObject* o, eng::Vec2 align) {
    o->AddComponent<eng::ReferenceLayout>()->align = align;
    return o;
}

eng::GameObject* canvas(eng::World& world, const char* name, int sortingOrder) {
    eng::GameObject* o = world.create(name);
    o->AddComponent<eng::Canvas>()->sortingOrder = sortingOrder;
    fill(o);
    return o;
}

} // namespace scenes::kit
