#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;
struct PointerEvent;

// Base of every component. Hooks are all optional; see the frame order in World.
class Component {
public:
    Component();
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;  // inline below

    template <class T>
    T* GetComponent() const;

    // Starts a timed sequence on this component: its first step runs now, up to its first wait.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    // Pointer hooks reach a component only if it asks for them.
    virtual bool wantsPointer() const { return false; }
    virtual void OnPointerDown(const PointerEvent& /*e*/) {}
    virtual void OnPointerUp(const PointerEvent& /*e*/) {}
    virtual void OnDrag(const PointerEvent& /*e*/) {}
    virtual void OnPointerClick(const PointerEvent& /*e*/) {}

    // Deep copies for templates; Behaviour<T> provides it.
    virtual std::unique_ptr<Component> clone() const = 0;

    // The per-frame hooks a class overrides; the frame calls only those.
    enum Hook : unsigned { kStartHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kFixedUpdateHook = 8, kEveryHook = 15 };
    // Behaviour<T> answers for T; a class below it that is not itself a Behaviour gets every hook.
    virtual unsigned frameHooks() const { return kEveryHook; }
    virtual const std::type_info& frameHooksClass() const { return typeid(Component); }

    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    // A small number per concrete class, the same for every component of that class.
    std::size_t classNumber() const {
        if (classNumber_ == kNoClassNumber) classNumber_ = numberClass();
        return classNumber_;
    }

    // A reference the scene must set: returns it, or null after one log line naming this
    // component and `what`, the first time that name is missing here. The caller then does nothing.
    template <class T>
    T* need(T* ref, std::string_view what) const {
        if (!ref) reportMissing(what);
        return ref;
    }
    template <class T>
    T* need(const Ref<T>& ref, std::string_view what) const {
        return need(ref.get(), what);
    }
    // The same for something the scene must provide that is not one reference (a list entry).
    bool need(bool present, std::string_view what) const {
        if (!present) reportMissing(what);
        return present;
    }

protected:
    // True the first time `key` is asked for on this component: a fault reported once a place.
    bool firstReport(std::string_view key) const;

private:
    friend class GameObject;
    friend class World;
    // Engine helpers run around the game's own hooks, so a component keeps Awake and
    // OnDestroy to itself.
    virtual void engineAwake() {}
    virtual void engineDestroyed() {}
    void reportMissing(std::string_view what) const;
    std::size_t numberClass() const;

    static constexpr std::size_t kNoClassNumber = static_cast<std::size_t>(-1);
    mutable std::size_t classNumber_ = kNoClassNumber;

    mutable std::vector<std::string> reported_;
    GameObject* owner_ = nullptr;
    std::shared_ptr<LifeToken> life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

// Game and engine components derive from this: it gives the copy a template needs and
// tells the frame which of its hooks T overrides.
template <class T, class Base = Component>
class Behaviour : public Base {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
    unsigned frameHooks() const override {
        using Plain = void (Component::*)();
        unsigned hooks = 0;
        if (!std::is_same_v<decltype(&T::Start), Plain>) hooks |= Component::kStartHook;
        if (!std::is_same_v<decltype(&T::Update), Plain>) hooks |= Component::kUpdateHook;
        if (!std::is_same_v<decltype(&T::LateUpdate), Plain>) hooks |= Component::kLateUpdateHook;
        if (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) hooks |= Component::kFixedUpdateHook;
        return hooks;
    }
    const std::type_info& frameHooksClass() const override { return typeid(T); }
};

// Component type tests by class number: what dynamic_cast answers for a pair of classes
// is asked once a run and remembered, so a look-up for a base type still finds every
// derived component without paying for the cast on every test.
namespace detail {
// For one asked type: per class number, 1 is-a, 0 not, -1 not asked yet.
template <class T>
std::vector<signed char>& isATable() {
    static std::vector<signed char> table;
    return table;
}
} // namespace detail

template <class T>
T* componentAs(Component* c) {
    if (!c) return nullptr;
    if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(c);
    } else {
        const std::size_t id = c->classNumber();
        auto& table = detail::isATable<T>();
        if (id >= table.size()) table.resize(id + 1, -1);
        signed char& known = table[id];
        if (known < 0) known = dynamic_cast<T*>(c) != nullptr ? 1 : 0;
        return known ? static_cast<T*>(c) : nullptr;
    }
}

} // namespace eng

#include "engine/core/GameObject.h"

inline bool eng::Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && !destroyed_ && owner_->activeInHierarchy();
}

template <class T>
T* eng::Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
