/*
 * Walks from an object up to its root, keeping the nearest canvas and the groups on the way, and
 * answers later questions from that list.
 */
#include "engine/ui/CanvasGroupChain.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

void CanvasGroupChain::refresh(const GameObject* o) const {
    const World& w = o->world();
    // The object itself is not part of the check, so one chain must be asked about the same object
    // each time.
    if (known_ && version_ == w.hierarchyVersion()) return;
    groups_.clear();
    canvas_ = nullptr;
    for (const GameObject* p = o; p; p = p->parent()) {
        if (!canvas_) canvas_ = p->GetComponent<Canvas>();
        if (const auto* g = p->GetComponent<CanvasGroup>()) groups_.push_back(g);
    }
    version_ = w.hierarchyVersion();
    known_ = true;
}

bool CanvasGroupChain::allowInteraction(const GameObject* o) const {
    refresh(o);
    for (const CanvasGroup* g : groups_)
        if (g->enabled() && !g->interactable) return false;
    return true;
}

float CanvasGroupChain::alpha(const GameObject* o) const {
    refresh(o);
    float a = 1.0f;
    for (const CanvasGroup* g : groups_)
        if (g->enabled()) a *= g->alpha;
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    return a;
}

const Canvas* CanvasGroupChain::canvas(const GameObject* o) const {
    refresh(o);
    return canvas_;
}

} // namespace eng
