#pragma once
// Where a UI piece sits: canvas units (1080 high, as wide as the screen's shape, y up) from an
// anchor point of its parent's rectangle, centred on that point.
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
// A full-height frame as wide as the 16:9 reference, flush with the left (0) or right (1)
// screen edge, so a column laid out for 16:9 keeps to its side at any shape.
eng::GameObject* sideFrame(eng::World& world, eng::GameObject* parent, const std::string& name, float side);
// Stretches a piece across its parent's whole width, keeping its height and vertical place.
eng::GameObject* spanWidth(eng::GameObject* o);
// Lays the children out in the 1920x1080 reference shrunk to fit, so a page drawn for 16:9
// shows whole on a narrower screen; `align` places the shrunk page (centre by default).
eng::GameObject* fitReference(eng::GameObject* o, eng::Vec2 align = kCentre);
// A root canvas; a higher `sortingOrder` draws over the lower ones.
eng::GameObject* canvas(eng::World& world, const char* name, int sortingOrder = 0);

} // namespace scenes::kit
