/*
 * Creates a named child object at a position local to its parent and adds a light with the given
 * colour, intensity and range.
 */
#include "scenes/kit/Lights.h"

#include "engine/core/World.h"

namespace scenes::kit {

eng::Light* light(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Vec3 position, eng::Color color,
                  float intensity, float range) {
    eng::GameObject* o = world.create(name, parent);
    o->transform.localPosition = position;
    auto* l = o->AddComponent<eng::Light>();
    l->color = color;
    l->intensity = intensity;
    l->range = range;
    return l;
}

} // namespace scenes::kit
