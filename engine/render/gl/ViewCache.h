#pragma once
#include <cstdint>

namespace eng {

// The still part of the 3D view kept in an off-screen image (colour and depth), so that a
// frame copies it and draws only what moved since. It knows the view it holds by a key.
class ViewCache {
public:
    ~ViewCache() = default;
    // Sizes the image, its depth in `depthFormat` (that of the framebuffers it is copied
    // into); a new size or format empties it.
    void ensure(int width, int height, unsigned depthFormat);
    void forgetGpu();
    void releaseGpu();
    unsigned framebuffer() const { return fbo_; }
    unsigned colorTexture() const { return color_; }
    bool holds(std::uint64_t key) const { return valid_ && key_ == key; }
    void store(std::uint64_t key) {
        key_ = key;
        valid_ = true;
    }
    void invalidate() { valid_ = false; }
    // Colour, and depth when asked, into the framebuffer `target` of the same size (ours,
    // with the same depth format).
    void copyInto(unsigned target, bool depth) const;
    // Colour and depth of one part, [x0, x1) by [y0, y1) in pixels, into the same place of `target`.
    void copyPartInto(unsigned target, int x0, int y0, int x1, int y1) const;

private:
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    unsigned depthFormat_ = 0;
    std::uint64_t key_ = 0;
    bool valid_ = false;
};

} // namespace eng
