#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// The mipmap levels below an RGBA8 image, made on the CPU as the driver's own generator
// makes them: each level sampled bilinearly from the one above at its pixels' centres.
// A software driver builds them with a draw per level, and its first one compiles a
// program: over 100 ms of the start for a 64x64 texture.
class MipChain {
public:
    struct Level {
        int width = 0, height = 0;
        const std::uint8_t* pixels = nullptr;
    };
    static constexpr int kMaxLevels = 32;

    // Levels 1 and below of a width x height image; the memory is kept for the next image.
    void build(int width, int height, const std::uint8_t* pixels);
    int levels() const { return count_; }
    Level level(int i) const;

private:
    std::vector<std::uint8_t> data_;
    std::array<std::size_t, kMaxLevels> offset_{};
    std::array<int, kMaxLevels> width_{}, height_{};
    int count_ = 0;
};

} // namespace eng
