/*
 * Paints a small RGBA picture in code and hands it, with the title, line and colours, to the
 * world's ad service. The painting happens on the first call only; later calls set the fields
 * again with the same texture.
 */
#include "scenes/look/HouseAdvert.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/ads/AdService.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "scenes/look/Palette.h"

namespace scenes::look {
namespace {

namespace pal = palette;
constexpr int kWidth = 440;
constexpr int kHeight = 224;

// The clamp matters because wall colour and glow are added together and may pass 1, which would
// not fit the byte.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A corridor fading into the dark, and two eyes at its end, with their glow.
std::shared_ptr<eng::Texture> eyesInTheDark() {
    auto t = std::make_shared<eng::Texture>();
    t->name = "houseAdvert";
    t->width = kWidth;
    t->height = kHeight;
    t->repeat = false;
    t->pixels.resize(static_cast<std::size_t>(kWidth * kHeight * 4));
    const float cx = kWidth * 0.5f, cy = kHeight * 0.55f;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // The corridor's walls close in towards its far end.
            const float depth = std::abs(fx - cx) / cx;
            eng::Color c = {pal::kConcrete.r * depth * 0.6f, pal::kConcrete.g * depth * 0.6f, pal::kConcrete.b * depth * 0.6f, 1};
            float glow = 0.0f;
            for (float side : {-1.0f, 1.0f}) {
                // Distance in units of the eye's half-width 14 and half-height 6, squared below,
                // so d < 1 is inside the ellipse. Midway between the eyes ex is 26 / 14, d is
                // about 3.45 and the halo about 0.27.
                const float ex = (fx - (cx + side * 26.0f)) / 14.0f, ey = (fy - cy) / 6.0f;
                const float d = ex * ex + ey * ey;
                if (d < 1.0f) glow = 1.0f;
                // Taking the larger value keeps the two halos from adding up, and keeps an eye's
                // full 1 when the other side is worked out.
                glow = std::max(glow, 0.35f * std::exp(-d * 0.08f));
            }
            c.r += pal::kEyeGlow.r * glow;
            // The halo never exceeds 0.35, so a glow of 1 marks the eye itself, and only there is
            // green added to set it off from its halo.
            c.g += pal::kEyeGlow.g * glow + (glow >= 1.0f ? 0.3f : 0.0f);
            c.b += pal::kEyeGlow.b * glow;
            auto i = static_cast<std::size_t>((y * kWidth + x) * 4);
            t->pixels[i] = byte(c.r);
            t->pixels[i + 1] = byte(c.g);
            t->pixels[i + 2] = byte(c.b);
            t->pixels[i + 3] = 255;
        }
    return t;
}

} // namespace

void advertiseTheGame(eng::World& world) {
    static const std::shared_ptr<eng::Texture> picture = eyesInTheDark();
    eng::HouseAdvert& advert = world.ads().houseAdvert;
    advert.title = "NIGHT OFFICE";
    advert.line = "Twelve to six. He is already in the building.";
    advert.picture = picture;
    advert.ink = {0.82f, 0.1f, 0.07f, 1};
    advert.backdrop = pal::kNight;
}

} // namespace scenes::look
