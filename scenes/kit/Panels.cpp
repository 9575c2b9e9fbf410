/*
 * Makes single-image UI objects: panel() places one by anchor, position and size, while layer()
 * stretches it over its parent. Both create the object and add its rectangle first, then pass it
 * to picture() for the image.
 */
#include "scenes/kit/Panels.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace scenes::kit {
namespace {

// Sets raycastTarget both ways, so the Image's own default never decides whether a tap is caught.
eng::GameObject* picture(eng::GameObject* o, eng::Color color, bool takesHits) {
    auto* image = o->AddComponent<eng::Image>();
    image->color = color;
    image->raycastTarget = takesHits;
    return o;
}

} // namespace

eng::GameObject* panel(eng::World& world, eng::GameObject* parent, const std::string& name, const Place& place,
                       eng::Color color, bool takesHits) {
    eng::GameObject* o = world.create(name, parent);
    rect(o, place);
    return picture(o, color, takesHits);
}

eng::GameObject* layer(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Color color,
                       bool takesHits) {
    eng::GameObject* o = world.create(name, parent);
    fill(o);
    return picture(o, color, takesHits);
}

} // namespace scenes::kit
