/*
 * Keeps the object tree, the cached active state and the component list in step with the World.
 * SetActive and setParent change the flag or the links first, let refreshActive carry the result
 * down the subtree, and notify the World only when this object's effective state flipped.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string n)
    : name(std::move(n)), world_(&world), life_(std::make_shared<LifeToken>()) {}

// Defaulted here, not in the header, because deleting the unique_ptr<Component> elements needs the
// full Component type.
GameObject::~GameObject() = default;

void GameObject::refreshActive() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // the children's states follow from ours
    activeInHierarchy_ = now;
    for (GameObject* c : children_) c->refreshActive();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyPending_) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    refreshActive();
    bool now = activeInHierarchy();
    // Under a hidden parent just the flag changes; the World hears of it once the parent is shown.
    if (was == now) return;
    if (now)
        world_->activate(this);
    else
        world_->deactivate(this);
}

void GameObject::setParent(GameObject* p, bool worldPositionStays) {
    if (p == parent_ || p == this) return;
    for (GameObject* a = p; a; a = a->parent_)
        if (a == this) return;  // would make a loop
    // Read under the old parent and written back after relinking; only position and rotation are
    // restored, not scale.
    Vec3 pos = transform.position();
    Quat rot = transform.rotation();
    bool was = activeInHierarchy();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        world_->roots_.erase(std::remove(world_->roots_.begin(), world_->roots_.end(), this), world_->roots_.end());
    }
    parent_ = p;
    ++world_->hierarchyVersion_;
    if (p)
        p->children_.push_back(this);
    else
        world_->roots_.push_back(this);
    refreshActive();
    if (worldPositionStays) {
        transform.setPosition(pos);
        transform.setRotation(rot);
    }
    bool now = activeInHierarchy();
    if (was != now) {
        if (now)
            world_->activate(this);
        else
            world_->deactivate(this);
    }
}

GameObject* GameObject::findChild(std::string_view path) const {
    if (path.empty()) return nullptr;
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (GameObject* c : children_) {
        if (c->destroyPending_ || c->name != head) continue;
        if (slash == std::string_view::npos) return c;
        // Siblings may share a name: for "a/b", a first "a" without a "b" is passed over and the
        // next "a" is tried.
        if (GameObject* deeper = c->findChild(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

void GameObject::adopt(std::unique_ptr<Component> c) { attach(std::move(c)); }

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Owner and storage are set before registering, so the World receives a component that already
    // belongs to its object.
    raw->owner_ = this;
    components_.push_back(std::move(c));
    world_->registerComponent(raw);
}

} // namespace eng
