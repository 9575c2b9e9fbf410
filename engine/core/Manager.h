#pragma once
#include "engine/core/Component.h"

namespace eng {

// A component the rest of its scene reaches as T::instance. It is published when the
// component wakes (at scene load, or at the first activation of one that starts hidden) and
// withdrawn when it is destroyed, unless a newer one has taken its place meanwhile. A hidden
// template never wakes, so only its live copies are published.
template <class T, class Base = Component>
class Manager : public Behaviour<T, Base> {
public:
    static inline T* instance = nullptr;

private:
    void engineAwake() override { instance = static_cast<T*>(this); }
    void engineDestroyed() override {
        if (instance == static_cast<T*>(this)) instance = nullptr;
    }
};

} // namespace eng
