#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

// Textures drawn by code at start-up: the game ships no pictures for walls, floors and screens.
// Everything is deterministic for a given seed.
class TextureFactory {
public:
    static std::shared_ptr<Texture> noise(int width, int height, Color dark, Color light, std::uint32_t seed);
    // Bands across the texture; vertical bands when vertical is true.
    static std::shared_ptr<Texture> stripes(int width, int height, Color a, Color b, int bands, bool vertical);
    static std::shared_ptr<Texture> checks(int width, int height, Color a, Color b, int cellsAcross);
    // From bottom to top (or left to right when horizontal).
    static std::shared_ptr<Texture> gradient(int width, int height, Color from, Color to, bool horizontal = false);
    static std::shared_ptr<Texture> solid(Color c);

    // A shared set the scenes pick from by name ("noise", "stripes", "checks", "gradient",
    // "white"); an unknown name gets one log line and the white texture.
    static std::shared_ptr<Texture> named(std::string_view name);
};

} // namespace eng
