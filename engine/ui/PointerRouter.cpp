/*
 * Turns touches into pointer events for components. route() finds a target when a finger goes
 * down, trying the UI first and the 3D world after it, and stores it in presses_ under the
 * finger's id. Later moves and the release go to that stored target, wherever the finger is by
 * then. dispatch() delivers each event to the target's components that want pointers.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Tappable.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

bool PointerRouter::groupsAllowInteraction(const GameObject* o) {
    for (; o; o = o->parent()) {
        auto* g = o->GetComponent<CanvasGroup>();
        if (g && g->enabled() && !g->interactable) return false;
    }
    return true;
}

// One enabled group that does not block, at any level above, lets the pointer through to whatever
// lies behind.
static bool groupsBlockRaycasts(const GameObject* o) {
    for (; o; o = o->parent()) {
        auto* g = o->GetComponent<CanvasGroup>();
        if (g && g->enabled() && !g->blocksRaycasts) return false;
    }
    return true;
}

GameObject* PointerRouter::uiHit(Vec2 screen) const {
    // Canvases front to back; inside each, the last drawn element first.
    struct Entry {
        int order;
        std::size_t seq;
        GameObject* obj;
    };
    std::vector<Entry> candidates;
    std::size_t seq = 0;
    world_.forEachObject([&](GameObject* o) {
        // Counted before any filter, so it follows the hierarchy order that the renderer draws in;
        // a higher number lies on top within one sorting order.
        ++seq;
        if (o->destroyed() || !o->activeInHierarchy()) return;
        auto* g = o->GetComponent<Graphic>();
        if (!g || !g->enabled() || !g->raycastTarget) return;
        auto* rt = o->GetComponent<RectTransform>();
        const Canvas* c = o->GetComponentInParent<Canvas>();
        if (!rt || !c) return;
        if (!rt->screenRect().contains(screen)) return;
        if (!groupsBlockRaycasts(o)) return;
        candidates.push_back({c->sortingOrder, seq, o});
    });
    if (candidates.empty()) return nullptr;
    auto best = std::max_element(candidates.begin(), candidates.end(), [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    return best->obj;
}

// Climbs from the graphic that was hit, so a press on a label inside a button reaches the button.
GameObject* PointerRouter::receiverFor(GameObject* o) const {
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (c->wantsPointer() && c->isActiveAndEnabled()) return o;
    return nullptr;
}

GameObject* PointerRouter::worldHit(Vec2 screen, Camera** cameraOut) const {
    Camera* cam = Camera::main();
    if (cameraOut) *cameraOut = cam;
    if (!cam) return nullptr;
    Ray ray = cam->ScreenPointToRay(screen);
    GameObject* best = nullptr;
    float bestT = 1e30f;
    for (Tappable* t : world_.findObjectsOfType<Tappable>()) {
        if (!t->isActiveAndEnabled()) continue;
        float d = t->worldBounds().intersect(ray);
        // A negative distance counts as a miss; of the others the nearest wins.
        if (d >= 0 && d < bestT) {
            bestT = d;
            best = t->gameObject();
        }
    }
    return best;
}

GameObject* PointerRouter::hit(Vec2 screen) const {
    // A UI graphic hides the world even when nothing above it wants pointers; the result is then
    // null.
    if (GameObject* ui = uiHit(screen)) return receiverFor(ui);
    return worldHit(screen);
}

std::optional<Vec2> PointerRouter::screenPointOf(const GameObject* o) const {
    if (!o) return std::nullopt;
    if (auto* rt = o->GetComponent<RectTransform>()) {
        if (o->GetComponentInParent<Canvas>()) return rt->screenRect().center();
    }
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    Vec3 p = o->transform.position();
    if (auto* t = o->GetComponent<Tappable>()) p = t->worldBounds().center;
    Vec3 s = cam->WorldToScreenPoint(p);
    // Zero or negative depth means the point is not in front of the camera.
    if (s.z <= 0) return std::nullopt;
    return Vec2{s.x, s.y};
}

void PointerRouter::dispatch(GameObject* target, void (Component::*hook)(const PointerEvent&),
                             const PointerEvent& e) const {
    if (!target) return;
    // References are gathered first because a hook may add or remove components while the loop
    // runs. Each one is checked again just before its call, so a component that an earlier hook
    // destroyed or disabled is passed over.
    std::vector<Ref<Component>> comps;
    for (auto& c : target->components()) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (c && c->wantsPointer() && c->isActiveAndEnabled()) (c->*hook)(e);
    }
}

void PointerRouter::route() {
    for (const Touch& t : world_.input().touches()) {
        PointerEvent e;
        e.pointerId = t.fingerId;
        e.position = t.position;
        e.delta = t.deltaPosition;
        switch (t.phase) {
        case TouchPhase::Began: {
            Camera* cam = nullptr;
            GameObject* target = nullptr;
            if (GameObject* ui = uiHit(t.position))
                target = receiverFor(ui);
            else
                target = worldHit(t.position, &cam);
            Press p;
            p.target = Ref<GameObject>(target);
            p.pressPosition = t.position;
            p.lastPosition = t.position;
            // Set only for targets hit in the world; UI presses carry no camera.
            p.camera = target && !target->GetComponent<RectTransform>() ? cam : nullptr;
            presses_[t.fingerId] = p;
            e.pressPosition = t.position;
            e.pressTarget = target;
            e.current = target;
            e.pressCamera = p.camera;
            dispatch(target, &Component::OnPointerDown, e);
            break;
        }
        case TouchPhase::Moved: {
            auto it = presses_.find(t.fingerId);
            // A finger without a stored press is ignored, as after forget().
            if (it == presses_.end()) break;
            GameObject* target = it->second.target.get();
            e.pressPosition = it->second.pressPosition;
            e.pressTarget = target;
            e.pressCamera = it->second.camera;
            it->second.lastPosition = t.position;
            dispatch(target, &Component::OnDrag, e);
            break;
        }
        case TouchPhase::Stationary:
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            auto it = presses_.find(t.fingerId);
            if (it == presses_.end()) break;
            // Copied and erased before any hook runs, so a hook that calls forget() cannot leave
            // this code with a dead iterator.
            Press p = it->second;
            presses_.erase(it);
            GameObject* target = p.target.get();
            e.pressPosition = p.pressPosition;
            e.pressTarget = target;
            e.pressCamera = p.camera;
            // Looked up before OnPointerUp, so a hook that hides or moves things does not change
            // what the finger was released over.
            GameObject* under = hit(t.position);
            e.current = under;
            dispatch(target, &Component::OnPointerUp, e);
            // A click needs a real release, not a cancelled touch, over the same receiver that
            // took the press. The target is asked for again because OnPointerUp may have destroyed
            // it.
            if (t.phase == TouchPhase::Ended && target && under == target && p.target.get())
                dispatch(target, &Component::OnPointerClick, e);
            break;
        }
        }
    }
}

// Drops the presses without sending OnPointerUp; those fingers stay silent until they go down
// again.
void PointerRouter::forget() { presses_.clear(); }

} // namespace eng
