#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class Component;
class World;
template <class T>
T* componentAs(Component* c);

class GameObject {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform{this};

    World& world() const { return *world_; }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date as this object or a parent is shown, hidden or moved.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Keeps the local transform unless worldPositionStays.
    void setParent(GameObject* parent, bool worldPositionStays = false);
    // Child by a path of names joined by '/', or null.
    GameObject* findChild(std::string_view path) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (T* t = componentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (T* t = componentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool destroyed() const { return destroyPending_; }
    // Takes a component made elsewhere (template copies).
    void adopt(std::unique_ptr<Component> c);
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

private:
    friend class World;
    void attach(std::unique_ptr<Component> c);
    // After activeSelf_ or parent_ changed: brings the cached state of this subtree in line.
    void refreshActive();

    World* world_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<LifeToken> life_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool survivesLoads_ = false;
    bool removed_ = false;  // out of the hierarchy, freed at the end of the frame
};

// Shows or hides an object a scene may have left unset: a missing one is the scene's fault,
// reported where it is looked up, never a crash here.
inline void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

} // namespace eng
