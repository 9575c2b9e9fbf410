/*
 * Adds a collider to a box from Meshes.
 */
#include "scenes/kit/Solids.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "scenes/kit/Meshes.h"

namespace scenes::kit {

eng::GameObject* solid(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Vec3 position,
                       eng::Vec3 size, eng::Color color, eng::Vec3 eulerDegrees) {
    eng::GameObject* o = box(world, parent, name, position, size, color, eulerDegrees);
    // No size is set here: the object's scale, which box() sets to `size`, is what stretches the
    // collider to match.
    o->AddComponent<eng::BoxCollider>();
    return o;
}

} // namespace scenes::kit
