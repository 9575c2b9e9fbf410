#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class Component;

// Actions bound in a scene (button clicks, animation events, pointer events). A binding to
// a component holds a reference that follows the component into template copies and goes
// quiet once the component is gone.
template <class... Args>
class EventListOf {
public:
    // A member function of a component, optionally with one argument fixed at binding time.
    template <class T, class R>
    void add(T* target, R (T::*method)()) {
        bindings_.push_back({Ref<Component>(target), [method](Component* c, Args...) { (static_cast<T*>(c)->*method)(); }, {}});
    }
    template <class T, class R, class P, class V>
    void add(T* target, R (T::*method)(P), V argument) {
        bindings_.push_back(
            {Ref<Component>(target), [method, argument](Component* c, Args...) { (static_cast<T*>(c)->*method)(argument); }, {}});
    }
    // A member function receiving the event's own arguments.
    template <class T, class R>
    void addForwarding(T* target, R (T::*method)(Args...)) {
        bindings_.push_back({Ref<Component>(target),
                             [method](Component* c, Args... a) { (static_cast<T*>(c)->*method)(a...); }, {}});
    }
    // A plain function (engine internals and tests).
    void add(std::function<void(Args...)> fn) { bindings_.push_back({{}, {}, std::move(fn)}); }

    void invoke(Args... args) const {
        // Copy first: an action may rebind the list it was called from.
        auto snapshot = bindings_;
        for (auto& b : snapshot) {
            if (b.free) {
                b.free(args...);
            } else if (Component* c = b.target.get()) {
                b.call(c, args...);
            }
        }
    }
    void clear() { bindings_.clear(); }
    std::size_t size() const { return bindings_.size(); }
    bool empty() const { return bindings_.empty(); }

private:
    struct Binding {
        Ref<Component> target;
        std::function<void(Component*, Args...)> call;
        std::function<void(Args...)> free;
    };
    std::vector<Binding> bindings_;
};

using EventList = EventListOf<>;

} // namespace eng
