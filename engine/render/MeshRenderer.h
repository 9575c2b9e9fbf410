#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace eng {

enum class Primitive { Box, Sphere, Cylinder, Capsule, Plane, Quad };

// Draws one primitive mesh (unit size, scaled by the transform) with a material.
class MeshRenderer : public Behaviour<MeshRenderer> {
public:
    Primitive mesh = Primitive::Box;
    std::shared_ptr<Material> material = std::make_shared<Material>();
    bool castShadows = false;
};

} // namespace eng
