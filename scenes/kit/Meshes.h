#pragma once
// The scenes' 3D pieces: a primitive on its own object, and the materials they wear.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::kit {

std::shared_ptr<eng::Material> matte(eng::Color color);
// Lit like the rest, plus its own light: reads in the dark (eyes, screens, lamps).
std::shared_ptr<eng::Material> glowing(eng::Color color, eng::Color emission);

// Position, scale and Euler angles (degrees) local to `parent`. Each piece gets its own
// material, so animating one piece's colour leaves the others alone.
eng::GameObject* mesh(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Primitive primitive,
                      eng::Vec3 position, eng::Vec3 scale, std::shared_ptr<eng::Material> material,
                      eng::Vec3 eulerDegrees = {});
eng::GameObject* box(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Vec3 position,
                     eng::Vec3 size, eng::Color color, eng::Vec3 eulerDegrees = {});

} // namespace scenes::kit
