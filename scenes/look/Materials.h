#pragma once
// Materials and mesh parts for the scenes' 3D pieces.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::look {

std::shared_ptr<eng::Material> matte(eng::Color color);
// Lit like the rest, plus its own light: reads in the dark (eyes, screens, lamps).
std::shared_ptr<eng::Material> glowing(eng::Color color, eng::Color emission);

// A primitive on its own object: position, scale and Euler angles (degrees) local to `parent`.
// Each part gets its own material, so animating one part's colour leaves the others alone.
eng::GameObject* part(eng::World& world, const std::string& name, eng::GameObject* parent, eng::Primitive mesh,
                      eng::Vec3 position, eng::Vec3 scale, std::shared_ptr<eng::Material> material,
                      eng::Vec3 eulerDegrees = {});

} // namespace scenes::look
