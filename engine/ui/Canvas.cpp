#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

float Canvas::scale() const {
    const World& w = World::current();
    float sx = static_cast<float>(w.screenWidth()) / referenceResolution.x;
    float sy = static_cast<float>(w.screenHeight()) / referenceResolution.y;
    return std::min(sx, sy);
}

Vec2 Canvas::screenOrigin() const {
    const World& w = World::current();
    float s = scale();
    return {(static_cast<float>(w.screenWidth()) - referenceResolution.x * s) * 0.5f,
            (static_cast<float>(w.screenHeight()) - referenceResolution.y * s) * 0.5f};
}

Vec2 Canvas::toScreen(Vec2 p) const { return screenOrigin() + p * scale(); }

Vec2 Canvas::toCanvas(Vec2 p) const {
    float s = scale();
    Vec2 o = screenOrigin();
    return s > 0 ? Vec2{(p.x - o.x) / s, (p.y - o.y) / s} : Vec2{};
}

} // namespace eng
