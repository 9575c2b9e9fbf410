/*
 * Converts between canvas units and screen pixels by one factor, screen height over reference
 * height: 720 pixels over 1080 units gives 2/3, so 1280 pixels across are 1920 units.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/World.h"

namespace eng {

float Canvas::scale() const {
    if (referenceResolution.y <= 0) return 1.0f;
    return static_cast<float>(World::current().screenHeight()) / referenceResolution.y;
}

Vec2 Canvas::size() const {
    const World& w = World::current();
    float s = scale();
    return {s > 0 ? static_cast<float>(w.screenWidth()) / s : referenceResolution.x, referenceResolution.y};
}

Vec2 Canvas::toScreen(Vec2 p) const { return p * scale(); }

Vec2 Canvas::toCanvas(Vec2 p) const {
    float s = scale();
    return s > 0 ? Vec2{p.x / s, p.y / s} : Vec2{};
}

} // namespace eng
