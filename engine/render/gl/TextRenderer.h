#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/render/gl/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

// The labels' fonts: DejaVu covers Latin and Cyrillic.
inline constexpr const char* kRegularFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Text through SDL2_ttf: fonts per pixel size and style, and each laid-out piece rendered once
// into a white texture that the UI pass tints. Pieces unused for a while are dropped.
class TextRenderer : public TextMetrics {
public:
    TextRenderer(std::string regularFont, std::string boldFont);
    ~TextRenderer() override;
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when a font file could not be opened (then labels are not drawn).
    bool ready();

    int width(const std::string& text, const FontKey& font) override;
    // The characters of the UTF-8 text that the font has no glyph for (they would show as
    // empty boxes); all of them when the font cannot be opened.
    std::u32string missingGlyphs(const std::string& text, bool bold);
    int lineHeight(const FontKey& font) override;

    struct Piece {
        unsigned texture = 0;  // GL name; 0 when nothing could be drawn
        int width = 0;
        int height = 0;
    };
    Piece piece(const std::string& text, const FontKey& font, std::uint64_t frame);

    // Drops textures not used in the last few seconds of frames.
    void endFrame(std::uint64_t frame);
    // The GL context is gone: forget the names without touching GL.
    void forgetGpu();
    void releaseGpu();
    std::size_t cachedPieces() const { return pieces_.size(); }

private:
    using Key = std::tuple<std::string, int, bool, bool>;
    struct Cached {
        Piece piece;
        std::uint64_t lastUsed = 0;
    };
    TTF_Font* font(const FontKey& key);

    std::string regular_, bold_;
    bool initTried_ = false, initOk_ = false, warned_ = false;
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
    // Looked up by a view of the text, so that finding a piece copies nothing.
    using KeyView = std::tuple<std::string_view, int, bool, bool>;
    std::map<Key, Cached, std::less<>> pieces_;
    std::map<Key, int, std::less<>> widths_;
};

} // namespace eng
