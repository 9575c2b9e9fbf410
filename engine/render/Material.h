#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace eng {

struct Texture;

// Shared between renderers; replacing the main texture changes every object that uses it.
struct Material {
    std::string name;
    Color color = Color::white();
    std::shared_ptr<Texture> mainTexture;
    Color emission = Color::clear();
    Vec2 textureScale{1, 1};
    bool unlit = false;
    bool transparent = false;
};

} // namespace eng
