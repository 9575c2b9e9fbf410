/*
 * Turns styled runs into measured pieces of text with their places. tokenize cuts the runs into
 * words, blanks and line breaks; layout gathers those tokens into lines, trims trailing blanks,
 * then walks the lines downwards and joins neighbouring tokens of one run back into a single
 * piece. Sizes come from the caller's TextMetrics, asked with keys from fontFor, so breaking and
 * placing measure with the same fonts.
 */
#include "engine/render/gl/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

struct Token {
    std::string text;
    std::size_t run = 0;
    bool space = false;
    bool newline = false;
};

struct Line {
    std::vector<Token> tokens;
    float width = 0;
    float height = 0;
};

// A token is either all blanks or has none, and keeps the index of its run for the style. The text
// "ab  c\n" gives "ab", two spaces, "c" and an empty newline token. A '\r' is dropped, so "\r\n"
// breaks once.
std::vector<Token> tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> out;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        std::size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                out.push_back({"", r, false, true});
                ++i;
                continue;
            }
            if (s[i] == '\r') {
                ++i;
                continue;
            }
            bool sp = s[i] == ' ' || s[i] == '\t';
            std::size_t j = i;
            while (j < s.size() && s[j] != '\n' && s[j] != '\r' && ((s[j] == ' ' || s[j] == '\t') == sp)) ++j;
            std::string piece = s.substr(i, j - i);
            if (sp) std::replace(piece.begin(), piece.end(), '\t', ' ');
            // A word split across runs (a bold letter inside a word) stays one word for breaking.
            out.push_back({std::move(piece), r, sp, false});
            i = j;
        }
    }
    return out;
}

} // namespace

// The size is rounded first and then held to 4..400 pixels: size 5 at scale 0.5 is 2.5, rounds to
// 3 and becomes 4.
FontKey TextLayout::fontFor(const TextRun& run, float canvasScale) {
    int px = static_cast<int>(std::lround(run.size * canvasScale));
    return {std::clamp(px, 4, 400), run.bold, run.italic};
}

std::vector<PlacedText> TextLayout::layout(const std::vector<TextRun>& runs, float scale, const Rect& box,
                                           TextAnchor alignment, bool wrap, TextMetrics& metrics) {
    std::vector<PlacedText> out;
    if (runs.empty()) return out;
    auto tokens = tokenize(runs);
    auto widthOf = [&](const Token& t) {
        return static_cast<float>(metrics.width(t.text, fontFor(runs[t.run], scale)));
    };
    auto heightOf = [&](std::size_t run) { return static_cast<float>(metrics.lineHeight(fontFor(runs[run], scale))); };

    std::vector<Line> lines(1);
    // The first line starts with the height of run 0, and a line opened by '\n' with that of the
    // newline's run, so a line without words still takes up room.
    lines.back().height = heightOf(0);
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        Token& t = tokens[k];
        if (t.newline) {
            Line next;
            next.height = heightOf(t.run);
            lines.push_back(next);
            continue;
        }
        Line* line = &lines.back();
        float w = widthOf(t);
        // A word that starts a line stays there even when it is wider than the box; a break would
        // only leave an empty line above it.
        if (!t.space && wrap && !line->tokens.empty()) {
            // The whole word, including any following pieces in other runs without a space.
            float word = w;
            for (std::size_t m = k + 1; m < tokens.size() && !tokens[m].space && !tokens[m].newline; ++m) word += widthOf(tokens[m]);
            // A token right after a non-blank one continues a word that was weighed whole at its
            // first piece, so no break may fall here.
            bool glued = !line->tokens.back().space;
            // In a box 100 wide with 60 used, a word of two pieces, 25 and 20, reaches 105, so
            // both pieces go to the next line.
            if (!glued && line->width + word > box.w) {
                while (!line->tokens.empty() && line->tokens.back().space) {
                    line->width -= widthOf(line->tokens.back());
                    line->tokens.pop_back();
                }
                lines.push_back({});
                line = &lines.back();
            }
        }
        // This holds after a '\n' too, while the very first line keeps its leading blanks.
        if (t.space && line->tokens.empty() && lines.size() > 1 && wrap) continue;  // no leading space after a break
        line->tokens.push_back(t);
        line->width += w;
        line->height = std::max(line->height, heightOf(t.run));
    }
    // Trailing blanks would count in the width and shift centred or right-aligned text to the
    // left.
    for (Line& l : lines)
        while (!l.tokens.empty() && l.tokens.back().space) {
            l.width -= widthOf(l.tokens.back());
            l.tokens.pop_back();
        }

    float total = 0;
    for (const Line& l : lines) total += l.height;
    // Relies on the anchors being numbered row by row from the upper left: 5 gives column 2 and
    // row 1, the middle right.
    int a = static_cast<int>(alignment);
    int col = a % 3, row = a / 3;  // 0 upper/left, 1 middle/centre, 2 lower/right
    float top = box.y + box.h;
    if (row == 1) top = box.y + box.h - (box.h - total) * 0.5f;
    if (row == 2) top = box.y + total;
    top = std::round(top);

    for (const Line& l : lines) {
        float x = box.x;
        if (col == 1) x = box.x + (box.w - l.width) * 0.5f;
        if (col == 2) x = box.x + box.w - l.width;
        x = std::round(x);
        // Neighbouring tokens of one run become one piece, measured as a whole for kerning.
        std::size_t i = 0;
        while (i < l.tokens.size()) {
            std::size_t run = l.tokens[i].run;
            std::string s;
            while (i < l.tokens.size() && l.tokens[i].run == run) s += l.tokens[i++].text;
            FontKey f = fontFor(runs[run], scale);
            float w = static_cast<float>(metrics.width(s, f));
            float h = static_cast<float>(metrics.lineHeight(f));
            // Smaller text in a taller line sits on the same bottom.
            out.push_back({s, f, runs[run].color, x, top - (l.height - h), w, h});
            x += w;
        }
        top -= l.height;
    }
    return out;
}

} // namespace eng
