// Mipmap levels made on the CPU: the sizes the driver expects and its bilinear filter.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/gl/MipChain.h"

using eng::MipChain;

namespace {

// Feeds small synthetic images to MipChain and checks the number, size and content of the levels
// it makes. Images are generated from a function of column, row and channel, four bytes a pixel
// with rows packed tightly, and a level is read back with the same indexing. The chain leaves out
// the source image, so level(0) is already the first reduced one. The generator is a plain
// function pointer, so the lambdas passed in cannot capture and must return std::uint8_t exactly.
std::vector<std::uint8_t> image(int w, int h, std::uint8_t (*value)(int x, int y, int c)) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4 + static_cast<std::size_t>(c)] = value(x, y, c);
    return px;
}

// Does no bounds check: x, y and c must lie inside the level.
int at(const MipChain::Level& l, int x, int y, int c) {
    return l.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(l.width) + static_cast<std::size_t>(x)) * 4 + static_cast<std::size_t>(c)];
}

TEST(MipChain, LevelSizesHalveDownToOnePixel) {
    struct Case {
        int w, h;
        std::vector<std::pair<int, int>> sizes;
    };
    // Each side is halved rounding down but never below 1, so 27 becomes 13, and a side that
    // reaches 1 waits there for the other. A 1x1 source has nothing smaller and gives no levels.
    const Case cases[] = {
        {64, 64, {{32, 32}, {16, 16}, {8, 8}, {4, 4}, {2, 2}, {1, 1}}},
        {192, 108, {{96, 54}, {48, 27}, {24, 13}, {12, 6}, {6, 3}, {3, 1}, {1, 1}}},
        {5, 1, {{2, 1}, {1, 1}}},
        {1, 1, {}},
    };
    // One chain serves every case, so build must replace the earlier levels: the last case expects
    // none after larger images had several.
    MipChain chain;
    for (const Case& c : cases) {
        const auto px = image(c.w, c.h, [](int, int, int) -> std::uint8_t { return 9; });
        chain.build(c.w, c.h, px.data());
        // Fatal, because the loop below indexes sizes by the chain's own level count.
        ASSERT_EQ(chain.levels(), static_cast<int>(c.sizes.size())) << c.w << "x" << c.h;
        for (int i = 0; i < chain.levels(); ++i) {
            EXPECT_EQ(chain.level(i).width, c.sizes[static_cast<std::size_t>(i)].first) << c.w << "x" << c.h << " level " << i + 1;
            EXPECT_EQ(chain.level(i).height, c.sizes[static_cast<std::size_t>(i)].second) << c.w << "x" << c.h << " level " << i + 1;
        }
    }
}

TEST(MipChain, EvenSizesAverageEachTwoByTwoBlock) {
    // Columns alternate 0 and 200, rows add 0 or 20: every block averages to 110.
    const auto px = image(8, 4, [](int x, int y, int c) -> std::uint8_t { return static_cast<std::uint8_t>(c == 3 ? 255 : (x % 2) * 200 + (y % 2) * 20); });
    MipChain chain;
    chain.build(8, 4, px.data());
    // A 4x2 level. Each of its pixels covers 0, 200, 20 and 220, which sum to 440 and average 110.
    const MipChain::Level one = chain.level(0);
    for (int y = 0; y < one.height; ++y)
        for (int x = 0; x < one.width; ++x) {
            EXPECT_EQ(at(one, x, y, 0), 110) << x << "," << y;
            EXPECT_EQ(at(one, x, y, 3), 255);
        }
}

TEST(MipChain, OddSizesSampleAtTheSmallerPixelsCentres) {
    // Three columns 0, 90, 180 into one: its centre falls on the middle column.
    const auto px = image(3, 1, [](int x, int, int) -> std::uint8_t { return static_cast<std::uint8_t>(x * 90); });
    MipChain chain;
    chain.build(3, 1, px.data());
    ASSERT_EQ(chain.levels(), 1);
    // Averaging just the first two columns would give 45 instead.
    EXPECT_EQ(at(chain.level(0), 0, 0, 0), 90);
    // A ramp keeps its ends inside its range at every level.
    const auto ramp = image(37, 11, [](int x, int, int) -> std::uint8_t { return static_cast<std::uint8_t>(x * 7); });
    chain.build(37, 11, ramp.data());
    // The widths run 18, 9, 4, 2, 1. Neighbours at the first level are already about 14 apart, so
    // rounding cannot make two of them equal, and the strict comparison holds.
    for (int i = 0; i < chain.levels(); ++i) {
        const MipChain::Level l = chain.level(i);
        for (int x = 1; x < l.width; ++x) EXPECT_GT(at(l, x, 0, 0), at(l, x - 1, 0, 0)) << "level " << i + 1;
    }
}

TEST(MipChain, NothingToBuildFromAnEmptyImage) {
    MipChain chain;
    chain.build(0, 4, nullptr);
    EXPECT_EQ(chain.levels(), 0);
    // Asking for a level that does not exist gives a null pixel pointer.
    EXPECT_EQ(chain.level(0).pixels, nullptr);
}

} // namespace
