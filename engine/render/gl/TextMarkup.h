#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// A stretch of text drawn in one style.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    Color color = Color::white();
    float size = 40.0f;  // canvas units
};

// Reads the rich text markup: <b>, <i>, <color=#RRGGBB[AA]> or a colour name, <size=N>,
// each closed by its </...>. Tags we do not know stay as text; a stray closing tag is ignored.
class TextMarkup {
public:
    static std::vector<TextRun> parse(std::string_view text, Color base, float size, bool bold);
    static bool parseColor(std::string_view value, Color& out);
};

} // namespace eng
