/*
 * Builds a button as a panel in the style's face colour, with an optional edge bar and a caption
 * as children.
 */
#include "scenes/kit/Buttons.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"

namespace scenes::kit {

constexpr float kEdgeWidth = 10.0f;

ButtonParts button(eng::World& world, eng::GameObject* parent, const std::string& name, const Words& caption,
                    const Place& place, const ButtonStyle& style) {
    eng::GameObject* o = panel(world, parent, name, place, style.face, true);
    auto* b = o->AddComponent<eng::Button>();
    b->colors = style.colors;
    // Half the bar's width as offset keeps it inside the face: it covers 0 to 10 from the left.
    if (style.edge) panel(world, o, "edge", {{0, 0.5f}, {kEdgeWidth / 2, 0}, {kEdgeWidth, place.size.y}}, *style.edge);
    return {b, label(world, o, "label", caption, style.fontSize, style.ink)};
}

} // namespace scenes::kit
