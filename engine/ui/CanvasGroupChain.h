#pragma once
#include <cstdint>
#include <vector>

namespace eng {

class Canvas;
class CanvasGroup;
class GameObject;

// The canvas groups on an object and above it (the first group of each object, as the
// pointer router heeds them) and the canvas it is drawn on, remembered until the world's
// hierarchy changes instead of walked up the parents at every ask. Whether a group is
// enabled, and its values, are read at the ask. A copy starts empty: it belongs to the
// copy's own object.
class CanvasGroupChain {
public:
    CanvasGroupChain() = default;
    CanvasGroupChain(const CanvasGroupChain&) {}
    CanvasGroupChain& operator=(const CanvasGroupChain&) {
        known_ = false;
        return *this;
    }

    bool allowInteraction(const GameObject* o) const;
    float alpha(const GameObject* o) const;
    const Canvas* canvas(const GameObject* o) const;

private:
    void refresh(const GameObject* o) const;

    mutable std::vector<const CanvasGroup*> groups_;
    mutable const Canvas* canvas_ = nullptr;
    mutable std::uint64_t version_ = 0;
    mutable bool known_ = false;
};

} // namespace eng
