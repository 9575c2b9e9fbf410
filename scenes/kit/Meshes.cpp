/*
 * Builds one drawable object per call and gives it a transform, a primitive and a material. Calls
 * to box() go through matte() and then mesh(), so placement and renderer setup live in mesh()
 * alone. matte() and glowing() return a new material every time, which keeps two boxes from
 * sharing a colour.
 */
#include "scenes/kit/Meshes.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace scenes::kit {

std::shared_ptr<eng::Material> matte(eng::Color color) {
    auto m = std::make_shared<eng::Material>();
    m->color = color;
    return m;
}

std::shared_ptr<eng::Material> glowing(eng::Color color, eng::Color emission) {
    auto m = matte(color);
    m->emission = emission;
    return m;
}

eng::GameObject* mesh(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Primitive primitive,
                      eng::Vec3 position, eng::Vec3 scale, std::shared_ptr<eng::Material> material, eng::Vec3 eulerDegrees) {
    eng::GameObject* o = world.create(name, parent);
    o->transform.localPosition = position;
    o->transform.localScale = scale;
    o->transform.localRotation = eng::Quat::euler(eulerDegrees);
    auto* r = o->AddComponent<eng::MeshRenderer>();
    r->mesh = primitive;
    // A null material gets a fresh default one. A material that is passed in stays shared with the
    // caller, so handing it to two meshes ties their look together.
    r->material = material ? std::move(material) : std::make_shared<eng::Material>();
    return o;
}

eng::GameObject* box(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Vec3 position,
                     eng::Vec3 size, eng::Color color, eng::Vec3 eulerDegrees) {
    return mesh(world, parent, name, eng::Primitive::Box, position, size, matte(color), eulerDegrees);
}

} // namespace scenes::kit
