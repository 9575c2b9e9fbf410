#include "engine/ui/Button.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

bool Button::isInteractable() const { return interactable && isActiveAndEnabled() && groupsAllow(); }

// The same answer as the router's walk up the parents, without the walk every frame.
bool Button::groupsAllow() const {
    const World& w = world();
    if (!groupsKnown_ || groupsVersion_ != w.hierarchyVersion()) {
        groups_.clear();
        for (const GameObject* o = gameObject(); o; o = o->parent())
            for (auto& c : o->components())
                if (const auto* g = componentAs<CanvasGroup>(c.get())) {
                    groups_.push_back(g);
                    break;  // the router heeds the first group of each object
                }
        groupsVersion_ = w.hierarchyVersion();
        groupsKnown_ = true;
    }
    for (const CanvasGroup* g : groups_)
        if (g->enabled() && !g->interactable) return false;
    return true;
}

Color Button::currentTint() const {
    if (!isInteractable()) return colors.disabled;
    if (pressed_) return colors.pressed;
    return colors.normal;
}

void Button::OnPointerDown(const PointerEvent&) {
    if (isInteractable()) pressed_ = true;
}

void Button::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Button::OnPointerClick(const PointerEvent&) {
    if (isInteractable()) onClick.invoke();
}

void Button::LateUpdate() {
    Graphic* g = targetGraphic ? targetGraphic.get() : gameObject()->GetComponent<Graphic>();
    if (g) g->tint = currentTint();
}

} // namespace eng
