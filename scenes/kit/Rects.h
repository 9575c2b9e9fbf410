#pragma once
// Where a UI piece sits: canvas units (1920x1080 reference, y up) from an anchor point of
// its parent's rectangle, centred on that point.
#include <string>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class RectTransform;
class World;
} // namespace eng

namespace scenes::kit {

constexpr eng::Vec2 kCentre{0.5f, 0.5f};

struct Place {
    eng::Vec2 anchor = kCentre;
    eng::Vec2 position{0, 0};
    eng::Vec2 size{100, 100};

    constexpr Place(eng::Vec2 at, eng::Vec2 extent) : position(at), size(extent) {}
    constexpr Place(eng::Vec2 anchorPoint, eng::Vec2 at, eng::Vec2 extent) : anchor(anchorPoint), position(at), size(extent) {}
};

eng::RectTransform* rect(eng::GameObject* o, const Place& place);
// A rectangle covering the whole of the parent's.
eng::RectTransform* fill(eng::GameObject* o);
// An empty object covering its parent, to show or hide what it holds as one.
eng::GameObject* group(eng::World& world, eng::GameObject* parent, const std::string& name);
// A root canvas; a higher `sortingOrder` draws over the lower ones.
eng::GameObject* canvas(eng::World& world, const char* name, int sortingOrder = 0);

} // namespace scenes::kit
