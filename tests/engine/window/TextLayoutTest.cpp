/*
 * Checks how text is parsed into styled runs and how those runs are broken into placed pieces, by
 * arithmetic alone and without a window. A run list comes from plain() or TextMarkup::parse, goes
 * through TextLayout::layout with FixedMetrics, and returns as pieces with a text, x, top, width
 * and font. The y axis points up, so the first line's top is the box's upper edge and each further
 * line lies 30 lower.
 */
#include <gtest/gtest.h>

#include "engine/render/gl/TextLayout.h"
#include "engine/render/gl/TextMarkup.h"

using namespace eng;

namespace {

// Every character 10 pixels wide (20 in bold), lines 30 high: layouts are easy to predict.
class FixedMetrics : public TextMetrics {
public:
    // Counts bytes, not letters, so the strings measured here keep to ASCII. Bold is twice as
    // wide, which lets a test tell from x alone that a run was measured in its own font.
    int width(const std::string& text, const FontKey& f) override { return static_cast<int>(text.size()) * (f.bold ? 20 : 10); }
    int lineHeight(const FontKey&) override { return 30; }
};

std::vector<TextRun> plain(const std::string& s) {
    TextRun r;
    r.text = s;
    return {r};
}

// "aaaa bbbb" takes 90 of the 100 pixels, while the third word would bring the line to 140. The
// space at the break belongs to neither piece.
TEST(WindowTextLayout, WrapsAtSpacesInsideTheBox) {
    FixedMetrics m;
    Rect box{0, 0, 100, 200};
    auto out = TextLayout::layout(plain("aaaa bbbb cccc"), 1.0f, box, TextAnchor::UpperLeft, true, m);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].text, "aaaa bbbb");
    EXPECT_EQ(out[1].text, "cccc");
    EXPECT_FLOAT_EQ(out[0].top, 200);
    EXPECT_FLOAT_EQ(out[1].top, 170);
    EXPECT_FLOAT_EQ(out[1].x, 0);
}

TEST(WindowTextLayout, WithoutWrapOneLongLineRunsOver) {
    FixedMetrics m;
    auto out = TextLayout::layout(plain("aaaa bbbb cccc"), 1.0f, {0, 0, 100, 200}, TextAnchor::UpperLeft, false, m);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FLOAT_EQ(out[0].width, 140);
}

// The empty line yields no piece, hence three and not four, but it still uses up the top at 140,
// so "ef" lands at 110.
TEST(WindowTextLayout, NewlinesStartNewLines) {
    FixedMetrics m;
    auto out = TextLayout::layout(plain("ab\ncd\n\nef"), 1.0f, {0, 0, 500, 200}, TextAnchor::UpperLeft, true, m);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_FLOAT_EQ(out[0].top, 200);
    EXPECT_FLOAT_EQ(out[1].top, 170);
    EXPECT_FLOAT_EQ(out[2].top, 110) << "the empty line keeps its height";
}

// The box spans x 100 to 300 and y 50 to 150. Centred, x is 100 + (200 - 40) / 2 = 180, and flush
// right it is 300 - 40 = 260. In the middle the top is 100 + 15 = 115, at the bottom 50 + 30 = 80.
TEST(WindowTextLayout, AlignmentPlacesTheBlock) {
    FixedMetrics m;
    Rect box{100, 50, 200, 100};  // one line of "abcd": 40 wide, 30 high
    struct Case {
        TextAnchor anchor;
        float x, top;
    } cases[] = {
        {TextAnchor::UpperLeft, 100, 150},   {TextAnchor::UpperCenter, 180, 150}, {TextAnchor::UpperRight, 260, 150},
        {TextAnchor::MiddleLeft, 100, 115},  {TextAnchor::MiddleCenter, 180, 115}, {TextAnchor::MiddleRight, 260, 115},
        {TextAnchor::LowerLeft, 100, 80},    {TextAnchor::LowerCenter, 180, 80},  {TextAnchor::LowerRight, 260, 80},
    };
    for (const Case& c : cases) {
        auto out = TextLayout::layout(plain("abcd"), 1.0f, box, c.anchor, true, m);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_FLOAT_EQ(out[0].x, c.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(out[0].top, c.top) << static_cast<int>(c.anchor);
    }
}

TEST(WindowTextLayout, RunsOfDifferentStylesSitSideBySide) {
    FixedMetrics m;
    auto runs = TextMarkup::parse("ab<b>cd</b>ef", Color::white(), 40, false);
    auto out = TextLayout::layout(runs, 1.0f, {0, 0, 500, 100}, TextAnchor::UpperLeft, true, m);
    ASSERT_EQ(out.size(), 3u);
    // "ab" is 20 wide; the bold "cd" adds 2 * 20, which puts "ef" at 60.
    EXPECT_FLOAT_EQ(out[1].x, 20);
    EXPECT_TRUE(out[1].font.bold);
    EXPECT_FLOAT_EQ(out[2].x, 60);
}

// With "b" the first line would be 80 wide and still fit in 90, but the bold "cc" needs 40 more. A
// layout that broke at run borders would leave "b" behind; the word has to move as a whole.
TEST(WindowTextLayout, AWordSplitAcrossStylesBreaksAsOneWord) {
    FixedMetrics m;
    auto runs = TextMarkup::parse("aaaaaa b<b>cc</b>", Color::white(), 40, false);
    auto out = TextLayout::layout(runs, 1.0f, {0, 0, 90, 100}, TextAnchor::UpperLeft, true, m);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].text, "aaaaaa");
    EXPECT_EQ(out[1].text, "b");
    EXPECT_FLOAT_EQ(out[1].top, out[2].top) << "'b' and 'cc' stay together on the second line";
}

TEST(WindowTextLayout, FontSizeFollowsTheCanvasScale) {
    TextRun r;
    r.size = 60;
    EXPECT_EQ(TextLayout::fontFor(r, 0.5f).pixels, 30);
    r.size = 1;
    EXPECT_GE(TextLayout::fontFor(r, 0.1f).pixels, 4) << "never a zero-size font";
}

TEST(WindowTextMarkup, ReadsTagsIntoRuns) {
    auto runs = TextMarkup::parse("a<b>b<i>c</i></b><color=#00FF0080>d</color><size=20>e</size>", Color::white(), 40, false);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_FALSE(runs[1].italic);
    EXPECT_TRUE(runs[2].bold && runs[2].italic);
    // The last two hex digits are the alpha: 0x80 is 128 of 255.
    EXPECT_EQ(runs[3].color, (Color{0, 1, 0, 128.0f / 255.0f}));
    EXPECT_FLOAT_EQ(runs[4].size, 20);
    // The size tag reaches just the run inside it; the run before keeps the 40 handed to parse.
    EXPECT_FLOAT_EQ(runs[3].size, 40);
}

// An opening tag that can't be read is kept as text, yet a known closing tag is dropped even when
// nothing was opened, as the last two cases show.
TEST(WindowTextMarkup, UnknownOrBrokenTagsStayText) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"<u2>x", "<u2>x"}, {"a < b", "a < b"}, {"<color=#zz0000>x</color>", "<color=#zz0000>x"}, {"x</b>y", "xy"}};
    for (const Case& c : cases) {
        std::string all;
        for (auto& r : TextMarkup::parse(c.in, Color::white(), 40, false)) all += r.text;
        EXPECT_EQ(all, c.out) << c.in;
    }
}

TEST(WindowTextMarkup, ColourNamesAndHex) {
    Color c;
    EXPECT_TRUE(TextMarkup::parseColor("red", c));
    EXPECT_EQ(c, Color::red());
    EXPECT_TRUE(TextMarkup::parseColor("#336699", c));
    // 0x66 is 102, and 102 / 255 = 0.4.
    EXPECT_NEAR(c.g, 0.4f, 1e-6);
    EXPECT_FALSE(TextMarkup::parseColor("#12345", c));
    EXPECT_FALSE(TextMarkup::parseColor("nocolour", c));
}

} // namespace
