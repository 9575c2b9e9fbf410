/*
 * Checks the generated textures by reading single pixels back through px(), mostly the red
 * channel, as the colours asked for are grey, black or white. Patterns are compared at hand-picked
 * points, noise by its range and spread, and the named textures by pointer, since asking twice
 * must give the same object.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/TextureFactory.h"

using namespace eng;

namespace {

// Pixels are stored row by row, four bytes each, so the index is (y * width + x) * 4. Nothing
// checks the range: x and y must lie inside the texture.
std::array<int, 4> px(const Texture& t, int x, int y) {
    auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) * 4;
    return {t.pixels[i], t.pixels[i + 1], t.pixels[i + 2], t.pixels[i + 3]};
}

TEST(WindowTextureFactory, NoiseIsDeterministicVariedAndWithinItsColours) {
    auto a = TextureFactory::noise(64, 32, {0.2f, 0.2f, 0.2f}, {0.8f, 0.8f, 0.8f}, 5);
    auto b = TextureFactory::noise(64, 32, {0.2f, 0.2f, 0.2f}, {0.8f, 0.8f, 0.8f}, 5);
    auto c = TextureFactory::noise(64, 32, {0.2f, 0.2f, 0.2f}, {0.8f, 0.8f, 0.8f}, 6);
    ASSERT_EQ(a->width, 64);
    ASSERT_EQ(a->height, 32);
    ASSERT_EQ(a->pixels.size(), 64u * 32u * 4u);
    EXPECT_EQ(a->pixels, b->pixels);
    EXPECT_NE(a->pixels, c->pixels);
    std::set<int> levels;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            auto p = px(*a, x, y);
            // 0.2 and 0.8 of 255 are 51 and 204; one step of slack on either side allows for
            // rounding.
            EXPECT_GE(p[0], 50);
            EXPECT_LE(p[0], 205);
            levels.insert(p[0]);
        }
    EXPECT_GT(levels.size(), 20u);
}

TEST(WindowTextureFactory, ChecksStripesAndGradientsFollowTheirPattern) {
    // Four cells over 8 pixels make each 2 wide, so x 2 is the next cell, and (2, 2), one further
    // along both axes, is white again.
    auto checks = TextureFactory::checks(8, 8, Color::white(), Color::black(), 4);
    EXPECT_EQ(px(*checks, 0, 0)[0], 255);
    EXPECT_EQ(px(*checks, 2, 0)[0], 0);
    EXPECT_EQ(px(*checks, 2, 2)[0], 255);
    // Two pairs of stripes over 16 pixels: white from 0, black from 4, white again from 8. The
    // differing y values show that the stripes run upright.
    auto stripes = TextureFactory::stripes(16, 4, Color::white(), Color::black(), 2, true);
    EXPECT_EQ(px(*stripes, 0, 0)[0], 255);
    EXPECT_EQ(px(*stripes, 4, 3)[0], 0);
    EXPECT_EQ(px(*stripes, 8, 1)[0], 255);
    auto grad = TextureFactory::gradient(2, 11, Color::black(), Color::white());
    EXPECT_EQ(px(*grad, 0, 0)[0], 0);
    EXPECT_EQ(px(*grad, 1, 10)[0], 255);
    // Row 5 of 0 to 10 is exactly halfway, 127.5, which may round either way.
    EXPECT_NEAR(px(*grad, 0, 5)[0], 128, 1);
}

TEST(WindowTextureFactory, NamedSetAndBadRequests) {
    Log::setEcho(false);
    // Emptied first, so that the "marble" entry looked for below can only come from this test.
    Log::clear();
    for (const char* n : {"noise", "stripes", "checks", "gradient", "white"}) {
        auto t = TextureFactory::named(n);
        ASSERT_TRUE(t) << n;
        EXPECT_EQ(t->name, n);
        EXPECT_EQ(TextureFactory::named(n), t) << "shared, made once";
    }
    EXPECT_EQ(TextureFactory::named("marble"), TextureFactory::named("white"));
    EXPECT_TRUE(Log::contains("marble"));
    // A negative width, a zero height and zero cells must still give a real texture. The pixel
    // buffer has to match the size actually used, not the one asked for.
    auto tiny = TextureFactory::checks(-5, 0, Color::white(), Color::black(), 0);
    EXPECT_EQ(tiny->width, 1);
    EXPECT_EQ(tiny->pixels.size(), static_cast<std::size_t>(tiny->width * tiny->height * 4));
}

} // namespace
