#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// RGBA8 pixels, rows bottom to top. Made at start-up; the renderer uploads it on first use.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    bool repeat = true;
    // Off for a picture only ever shown enlarged and remade often (a feed's snow): a software
    // rasteriser then samples it without working out a level per pixel, and an upload makes
    // no smaller copies.
    bool mipmaps = true;
    std::uint64_t version = 1;  // bump after changing pixels
};

} // namespace eng
