#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/TextMarkup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

// Font style in screen pixels.
struct FontKey {
    int pixels = 16;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontKey&) const = default;
};

// How big text is, as the font reports it.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual int width(const std::string& text, const FontKey& font) = 0;
    virtual int lineHeight(const FontKey& font) = 0;
};

// One piece of a laid-out label: a stretch of one style on one line.
struct PlacedText {
    std::string text;
    FontKey font;
    Color color;
    float x = 0;    // left edge, screen pixels
    float top = 0;  // top edge, screen pixels (y up)
    float width = 0;
    float height = 0;
};

// Breaks runs into lines inside a screen rectangle (wrapping at spaces and at '\n') and
// places the lines by the alignment. Text that does not fit runs over, as labels do.
class TextLayout {
public:
    static std::vector<PlacedText> layout(const std::vector<TextRun>& runs, float canvasScale, const Rect& box,
                                          TextAnchor alignment, bool wrap, TextMetrics& metrics);
    static FontKey fontFor(const TextRun& run, float canvasScale);
};

} // namespace eng
