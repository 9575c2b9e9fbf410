#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// Writes 8-bit RGB or RGBA images as PNG. The image data goes into uncompressed deflate
// blocks: screenshots are rare, and this keeps us free of a compression library.
class PngWriter {
public:
    // rgba holds width*height*4 bytes; rows from the bottom up when bottomUp (GL read-back).
    static std::vector<std::uint8_t> encode(int width, int height, const std::vector<std::uint8_t>& rgba,
                                            bool bottomUp, bool keepAlpha = false);
    static bool write(const std::filesystem::path& file, int width, int height,
                      const std::vector<std::uint8_t>& rgba, bool bottomUp, std::string& error);

    static std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
};

} // namespace eng
