/*
 * Fills RGBA pixel buffers by formula. Each maker gets an opaque white texture from blank, which
 * limits its size, then writes every pixel of it through put. The noise adds up layers of hashed
 * lattice values. The named set is built once and kept, and callers get shared pointers into it,
 * so a change to one of its textures reaches all who use it.
 */
#include "engine/render/TextureFactory.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

namespace {

// Clamped before rounding, so colours out of range saturate instead of wrapping; 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); }

std::shared_ptr<Texture> blank(const char* name, int width, int height) {
    auto t = std::make_shared<Texture>();
    t->name = name;
    // The size may differ from the one asked for, so callers must loop over t->width and
    // t->height.
    t->width = std::clamp(width, 1, 4096);
    t->height = std::clamp(height, 1, 4096);
    t->pixels.assign(static_cast<std::size_t>(t->width) * static_cast<std::size_t>(t->height) * 4, 255);
    return t;
}

// x and y must lie inside the texture. At width 64, pixel (2, 1) starts at byte (64 + 2) * 4 =
// 264.
void put(Texture& t, int x, int y, Color c) {
    auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) * 4;
    t.pixels[i] = byte(c.r);
    t.pixels[i + 1] = byte(c.g);
    t.pixels[i + 2] = byte(c.b);
    t.pixels[i + 3] = byte(c.a);
}

// Value noise on a wrapping lattice, so the texture tiles.
float lattice(std::uint32_t seed, int x, int y) {
    // The products overflow, which is well defined for unsigned numbers but not for signed ones.
    // The result runs from 0 to 1 inclusive.
    std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 374761393u) ^ (static_cast<std::uint32_t>(y) * 668265263u);
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// The slope is 0 at both ends, so neighbouring cells join without a crease.
float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

float valueNoise(std::uint32_t seed, float x, float y, int period) {
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = smooth(x - static_cast<float>(x0)), fy = smooth(y - static_cast<float>(y0));
    // The second modulo handles negatives: with period 4, cell -1 becomes 3 and cell 4 becomes 0.
    auto w = [period](int v) { return ((v % period) + period) % period; };
    float a = lattice(seed, w(x0), w(y0)), b = lattice(seed, w(x0 + 1), w(y0));
    float c = lattice(seed, w(x0), w(y0 + 1)), d = lattice(seed, w(x0 + 1), w(y0 + 1));
    return lerp(lerp(a, b, fx), lerp(c, d, fx), fy);
}

} // namespace

std::shared_ptr<Texture> TextureFactory::noise(int width, int height, Color dark, Color light, std::uint32_t seed) {
    auto t = blank("noise", width, height);
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) {
            float v = 0, amp = 0.5f, total = 0;
            for (int octave = 0; octave < 4; ++octave) {
                // The cells double per octave: 4, 8, 16, 32. A whole number of them spans the
                // texture at any size, which makes opposite edges meet.
                int period = 4 << octave;
                float sx = static_cast<float>(x) * static_cast<float>(period) / static_cast<float>(t->width);
                float sy = static_cast<float>(y) * static_cast<float>(period) / static_cast<float>(t->height);
                v += valueNoise(seed + static_cast<std::uint32_t>(octave) * 101u, sx, sy, period) * amp;
                total += amp;
                amp *= 0.5f;
            }
            // The weights sum to 0.9375, so dividing by the total restores the 0..1 range.
            put(*t, x, y, lerp(dark, light, v / total));
        }
    return t;
}

std::shared_ptr<Texture> TextureFactory::stripes(int width, int height, Color a, Color b, int bands, bool vertical) {
    auto t = blank("stripes", width, height);
    bands = std::max(1, bands);
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) {
            int along = vertical ? x : y, size = vertical ? t->width : t->height;
            // A band is a pair of a and b, hence the 2: with 4 bands on 64 pixels, pixel 8 gives 8
            // * 4 * 2 / 64 = 1, colour b.
            int band = along * bands * 2 / size;
            put(*t, x, y, band % 2 ? b : a);
        }
    return t;
}

std::shared_ptr<Texture> TextureFactory::checks(int width, int height, Color a, Color b, int cellsAcross) {
    auto t = blank("checks", width, height);
    cellsAcross = std::max(1, cellsAcross);
    // Taken from the width for both axes, so the cells are square; asking for more cells than
    // pixels gives cells of 1.
    int cell = std::max(1, t->width / cellsAcross);
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) put(*t, x, y, ((x / cell) + (y / cell)) % 2 ? b : a);
    return t;
}

std::shared_ptr<Texture> TextureFactory::gradient(int width, int height, Color from, Color to, bool horizontal) {
    auto t = blank("gradient", width, height);
    t->repeat = false;
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) {
            int along = horizontal ? x : y, size = horizontal ? t->width : t->height;
            // Dividing by size - 1 lets the last row or column reach `to`; a single pixel takes
            // `from`.
            float u = size > 1 ? static_cast<float>(along) / static_cast<float>(size - 1) : 0.0f;
            put(*t, x, y, lerp(from, to, u));
        }
    return t;
}

std::shared_ptr<Texture> TextureFactory::solid(Color c) {
    auto t = blank("solid", 1, 1);
    put(*t, 0, 0, c);
    return t;
}

std::shared_ptr<Texture> TextureFactory::named(std::string_view name) {
    // Filled at the first call. less<> lets find take the string_view without making a string of
    // it.
    static const std::map<std::string, std::shared_ptr<Texture>, std::less<>> set = [] {
        std::map<std::string, std::shared_ptr<Texture>, std::less<>> m;
        m["noise"] = noise(128, 128, {0.35f, 0.35f, 0.35f}, {0.75f, 0.75f, 0.75f}, 7);
        m["stripes"] = stripes(64, 64, {0.8f, 0.8f, 0.8f}, {0.5f, 0.5f, 0.5f}, 4, true);
        m["checks"] = checks(64, 64, {0.85f, 0.85f, 0.85f}, {0.25f, 0.25f, 0.25f}, 8);
        m["gradient"] = gradient(4, 128, {0.1f, 0.1f, 0.1f}, {0.9f, 0.9f, 0.9f});
        m["white"] = solid(Color::white());
        for (auto& [key, tex] : m) tex->name = key;
        return m;
    }();
    auto it = set.find(name);
    if (it != set.end()) return it->second;
    Log::line("No procedural texture named '" + std::string(name) + "'; using plain white");
    return set.at("white");
}

} // namespace eng
