/*
 * Works out the size and place of all the levels first, then fills them in order, since each is
 * filtered from the one before. They lie one after another, without padding, in a single buffer
 * that grows when needed and never shrinks. The pointers that level() hands out lead into that
 * buffer, so they hold until the next build.
 */
#include "engine/render/gl/MipChain.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Dest pixel d of n samples the source at its centre: texel coordinate (d + 0.5) * from / n - 0.5.
struct Tap {
    // The two neighbouring texels, kept inside the image, and the weight of b.
    int a, b;
    float t;
};
// Going from 4 texels to 2, pixel 0 gives u = 0.5: texels 0 and 1 with t = 0.5. A side that is
// already 1 gives u = 0, and the clamp turns the neighbour 1 back into 0.
Tap tap(int d, int from, int n) {
    const float u = (static_cast<float>(d) + 0.5f) * static_cast<float>(from) / static_cast<float>(n) - 0.5f;
    const float f = std::floor(u);
    const int i = static_cast<int>(f);
    return {std::clamp(i, 0, from - 1), std::clamp(i + 1, 0, from - 1), u - f};
}

// The driver filters in 8-bit steps: weights of 1/256, each lerp rounded half up.
int lerp(int a, int b, int w) { return a + (((b - a) * w + 128) >> 8); }

void halve(const std::uint8_t* src, int sw, int sh, std::uint8_t* dst, int dw, int dh) {
    for (int y = 0; y < dh; ++y) {
        const Tap ty = tap(y, sh, dh);
        const int wy = static_cast<int>(ty.t * 256.0f + 0.5f);
        const std::uint8_t* row0 = src + static_cast<std::size_t>(ty.a) * static_cast<std::size_t>(sw) * 4;
        const std::uint8_t* row1 = src + static_cast<std::size_t>(ty.b) * static_cast<std::size_t>(sw) * 4;
        for (int x = 0; x < dw; ++x) {
            const Tap tx = tap(x, sw, dw);
            const int wx = static_cast<int>(tx.t * 256.0f + 0.5f);
            for (int c = 0; c < 4; ++c) {
                const int top = lerp(row0[tx.a * 4 + c], row0[tx.b * 4 + c], wx);
                const int bottom = lerp(row1[tx.a * 4 + c], row1[tx.b * 4 + c], wx);
                *dst++ = static_cast<std::uint8_t>(std::clamp(lerp(top, bottom, wy), 0, 255));
            }
        }
    }
}

} // namespace

void MipChain::build(int width, int height, const std::uint8_t* pixels) {
    // Cleared before the check, so refused input leaves no levels rather than the last image's.
    count_ = 0;
    if (width <= 0 || height <= 0 || !pixels) return;
    std::size_t total = 0;
    // A 5x3 image gives 2x1 at offset 0 and 1x1 at offset 8, 12 bytes in all; a 1x1 image gives no
    // levels.
    for (int w = width, h = height; (w > 1 || h > 1) && count_ < kMaxLevels; ++count_) {
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        offset_[static_cast<std::size_t>(count_)] = total;
        width_[static_cast<std::size_t>(count_)] = w;
        height_[static_cast<std::size_t>(count_)] = h;
        total += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    }
    // Must come before pointers into the buffer are taken, as growing may move it. For the same
    // reason, pixels must not point into this chain's own levels.
    if (data_.size() < total) data_.resize(total);
    const std::uint8_t* src = pixels;
    int sw = width, sh = height;
    for (int i = 0; i < count_; ++i) {
        const auto k = static_cast<std::size_t>(i);
        std::uint8_t* dst = data_.data() + offset_[k];
        halve(src, sw, sh, dst, width_[k], height_[k]);
        src = dst;
        sw = width_[k];
        sh = height_[k];
    }
}

// Index 0 is the first halved level, not the full image; an index out of range gives zero sizes
// and a null pointer.
MipChain::Level MipChain::level(int i) const {
    if (i < 0 || i >= count_) return {};
    const auto k = static_cast<std::size_t>(i);
    return {width_[k], height_[k], data_.data() + offset_[k]};
}

} // namespace eng
