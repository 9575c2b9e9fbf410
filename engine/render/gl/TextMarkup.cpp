/*
 * Turns a marked-up string into runs of plain text, each in one style. parse walks the text and
 * collects characters in cur; a recognised tag first flushes them under the style in force and
 * then changes State, so the change affects only what follows. Bold and italic are counters, while
 * colours and sizes are stacks whose top wins; with a stack empty, the caller's value applies. Bad
 * markup is no error: an opening tag that cannot be read stays in the text.
 */
#include "engine/render/gl/TextMarkup.h"

#include <cstdlib>

namespace eng {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct State {
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

} // namespace

// out is written only on success, so the caller's colour survives a value that cannot be read.
bool TextMarkup::parseColor(std::string_view v, Color& out) {
    // One character is cut from each end, so a quoted red becomes plain red; a lone quote leaves
    // an empty view, which is refused below.
    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
    struct Named {
        const char* name;
        Color c;
    };
    static const Named names[] = {{"red", {1, 0, 0}},     {"green", {0, 0.5f, 0}}, {"blue", {0, 0, 1}},
                                  {"white", {1, 1, 1}},   {"black", {0, 0, 0}},    {"yellow", {1, 0.92f, 0.016f}},
                                  {"orange", {1, 0.65f, 0}}, {"grey", {0.5f, 0.5f, 0.5f}}, {"gray", {0.5f, 0.5f, 0.5f}},
                                  {"lime", {0, 1, 0}},    {"cyan", {0, 1, 1}},     {"magenta", {1, 0, 1}}};
    for (auto& n : names)
        if (v == n.name) {
            out = n.c;
            return true;
        }
    // The length is tested first because front() must not be called on an empty view.
    if (v.size() != 7 && v.size() != 9) return false;
    if (v.front() != '#') return false;
    float ch[4] = {1, 1, 1, 1};
    // Each step reads the two digits after position i: #FF8000 gives 1, 128/255 and 0, and alpha
    // keeps its 1 for want of a fourth pair.
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
        int hi = hexDigit(v[i + 1]), lo = i + 2 < v.size() ? hexDigit(v[i + 2]) : -1;
        if (hi < 0 || lo < 0) return false;
        ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

std::vector<TextRun> TextMarkup::parse(std::string_view text, Color base, float size, bool bold) {
    std::vector<TextRun> runs;
    State st;
    std::string cur;
    auto style = [&] {
        TextRun r;
        // Markup can add bold but cannot take away the bold the caller asked for.
        r.bold = bold || st.bold > 0;
        r.italic = st.italic > 0;
        r.color = st.colors.empty() ? base : st.colors.back();
        r.size = st.sizes.empty() ? size : st.sizes.back();
        return r;
    };
    auto flush = [&] {
        if (cur.empty()) return;
        TextRun r = style();
        r.text = std::move(cur);
        // A moved-from string has no certain content, so it is emptied before it collects again.
        cur.clear();
        // Equal neighbours are joined, so an empty bold pair between two letters still leaves one
        // run.
        if (!runs.empty() && runs.back().bold == r.bold && runs.back().italic == r.italic &&
            runs.back().color == r.color && runs.back().size == r.size)
            runs.back().text += r.text;
        else
            runs.push_back(std::move(r));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            auto close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool closing = !tag.empty() && tag.front() == '/';
                if (closing) tag.remove_prefix(1);
                auto eq = tag.find('=');
                std::string_view name = tag.substr(0, eq), value = eq == std::string_view::npos ? "" : tag.substr(eq + 1);
                bool known = true;
                Color c;
                if (name == "b") {
                    flush();
                    // Nested pairs need as many closings as openings. The floor at 0 keeps a stray
                    // closing from cancelling a later opening.
                    st.bold += closing ? (st.bold > 0 ? -1 : 0) : 1;
                } else if (name == "i") {
                    flush();
                    st.italic += closing ? (st.italic > 0 ? -1 : 0) : 1;
                } else if (name == "color" && (closing || parseColor(value, c))) {
                    flush();
                    if (closing) {
                        if (!st.colors.empty()) st.colors.pop_back();
                    } else {
                        st.colors.push_back(c);
                    }
                } else if (name == "size" && (closing || !value.empty())) {
                    flush();
                    if (closing) {
                        if (!st.sizes.empty()) st.sizes.pop_back();
                    } else {
                        // strtof needs a terminating zero, which a view into the text does not
                        // have.
                        std::string v(value);
                        float s = std::strtof(v.c_str(), nullptr);
                        // A size that is not a positive number pushes the base size, so its
                        // closing tag has an entry of its own to pop.
                        st.sizes.push_back(s > 0 ? s : size);
                    }
                } else {
                    known = false;
                }
                if (known) {
                    i = close;
                    continue;
                }
            }
        }
        // Of an unknown tag only the '<' is taken here and the scan goes on right behind it, so a
        // known tag inside the refused stretch is still found.
        cur.push_back(text[i]);
    }
    flush();
    return runs;
}

} // namespace eng
