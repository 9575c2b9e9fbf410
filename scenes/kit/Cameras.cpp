/*
 * Creates a named child object at a position local to its parent, adds a camera and sets its view
 * angle, draw depth and clear colour.
 */
#include "scenes/kit/Cameras.h"

#include "engine/core/World.h"

namespace scenes::kit {

eng::Camera* camera(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Vec3 position,
                    float fieldOfView, int depth, eng::Color clearColor) {
    eng::GameObject* o = world.create(name, parent);
    o->transform.localPosition = position;
    auto* c = o->AddComponent<eng::Camera>();
    c->fieldOfView = fieldOfView;
    c->depth = depth;
    c->clearColor = clearColor;
    return c;
}

} // namespace scenes::kit
