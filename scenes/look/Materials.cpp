/*
 * Makes materials and primitive mesh objects for the 3D pieces; each call to matte or glowing
 * returns a new material, so its colour can change alone.
 */
#include "scenes/look/Materials.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace scenes::look {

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

eng::GameObject* part(eng::World& world, const std::string& name, eng::GameObject* parent, eng::Primitive mesh,
                      eng::Vec3 position, eng::Vec3 scale, std::shared_ptr<eng::Material> material, eng::Vec3 eulerDegrees) {
    eng::GameObject* o = world.create(name, parent);
    o->transform.localPosition = position;
    o->transform.localScale = scale;
    o->transform.localRotation = eng::Quat::euler(eulerDegrees);
    auto* r = o->AddComponent<eng::MeshRenderer>();
    r->mesh = mesh;
    // A null material is replaced by a default one. A given pointer is stored, not cloned, so
    // parts handed the same material share its colour.
    r->material = material ? std::move(material) : std::make_shared<eng::Material>();
    return o;
}

} // namespace scenes::look
