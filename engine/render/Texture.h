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
    std::uint64_t version = 1;  // bump after changing pixels
};

} // namespace eng
