/*
 * Measures text and renders it into GL textures through SDL_ttf, keeping what it has made. ready
 * starts the library on first need, font opens a size and style once, and width and piece look in
 * their maps before they do any work. Failures are kept as well, so a label that cannot be drawn
 * is not tried again each frame. piece stamps its entry with the frame number and endFrame drops
 * entries by that stamp, so both must be given the same counter. Fonts and widths do not depend on
 * the GL context, but the textures do.
 */
#include "engine/render/gl/TextRenderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

TextRenderer::TextRenderer(std::string regularFont, std::string boldFont)
    : regular_(std::move(regularFont)), bold_(std::move(boldFont)) {}

// Fonts must be closed before TTF_Quit shuts the library down. The textures are left alone here,
// since deleting them takes a GL context; releaseGpu does that.
TextRenderer::~TextRenderer() {
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (initOk_) TTF_Quit();
}

bool TextRenderer::ready() {
    // There is one attempt, and its outcome stands for as long as the object lives.
    if (!initTried_) {
        initTried_ = true;
        initOk_ = TTF_Init() == 0;
        if (!initOk_) Log::line(std::string("Text cannot be drawn: SDL_ttf did not start (") + TTF_GetError() + ")");
        // The regular font is opened as a trial, so a missing file is noticed here. The bold file
        // is not tried; if it fails, font returns null for it later.
        if (initOk_ && !font({16, false, false})) initOk_ = false;
    }
    return initOk_;
}

TTF_Font* TextRenderer::font(const FontKey& key) {
    auto id = std::make_tuple(key.pixels, key.bold, key.italic);
    auto it = fonts_.find(id);
    if (it != fonts_.end()) return it->second;
    const std::string& path = key.bold ? bold_ : regular_;
    TTF_Font* f = TTF_OpenFont(path.c_str(), key.pixels);
    if (!f && !warned_) {
        warned_ = true;
        Log::line("Cannot open the font '" + path + "' (" + TTF_GetError() + "); install fonts-dejavu-core");
    }
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        // The slant is set on the open font itself, so italic needs its own entry in fonts_
        // although it comes from the same file.
        if (key.italic) TTF_SetFontStyle(f, TTF_STYLE_ITALIC);
    }
    fonts_[id] = f;
    return f;
}

int TextRenderer::width(const std::string& text, const FontKey& key) {
    if (text.empty() || !ready()) return 0;
    auto it = widths_.find(KeyView{text, key.pixels, key.bold, key.italic});
    if (it != widths_.end()) return it->second;
    Key k{text, key.pixels, key.bold, key.italic};
    int w = 0, h = 0;
    TTF_Font* f = font(key);
    if (f && TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) w = 0;
    // The map is emptied whole once it holds more than 20000 widths, which bounds the memory that
    // changing text can take; widths still needed are measured again.
    if (widths_.size() > 20000) widths_.clear();
    widths_[k] = w;
    return w;
}

std::u32string TextRenderer::missingGlyphs(const std::string& text, bool bold) {
    std::u32string missing;
    // One size is enough, since the file offers the same glyphs at every size.
    TTF_Font* f = ready() ? font({16, bold, false}) : nullptr;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The first byte gives the length of the UTF-8 sequence, and the mask then strips its
        // marker bits. The bytes D0 96 have length 2: D0 leaves 0x10, and 0x10 * 64 + 0x16 is
        // 0x416.
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0x7Fu >> n);
        for (std::size_t k = 1; k < n && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        i += n;
        if (c == '\n' || missing.find(c) != std::u32string::npos) continue;
        if (!f || !TTF_GlyphIsProvided32(f, static_cast<Uint32>(c))) missing.push_back(c);
    }
    return missing;
}

int TextRenderer::lineHeight(const FontKey& key) {
    // Without a font the pixel size stands in, so the layout still gets a line height to work
    // with.
    if (!ready()) return key.pixels;
    TTF_Font* f = font(key);
    return f ? TTF_FontLineSkip(f) : key.pixels;
}

TextRenderer::Piece TextRenderer::piece(const std::string& text, const FontKey& key, std::uint64_t frame) {
    if (text.empty() || !ready()) return {};
    auto it = pieces_.find(KeyView{text, key.pixels, key.bold, key.italic});
    if (it != pieces_.end()) {
        it->second.lastUsed = frame;
        return it->second.piece;
    }
    Key k{text, key.pixels, key.bold, key.italic};
    Cached c;
    c.lastUsed = frame;
    TTF_Font* f = font(key);
    SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (s) {
        // Bytes R, G, B, A in memory, as GL_RGBA reads them.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
        // The conversion made a surface of its own, so this one can go whether or not it
        // succeeded.
        SDL_FreeSurface(s);
        if (rgba) {
            GLuint tex = 0;
            glGenTextures(1, &tex);
            glBindTexture(GL_TEXTURE_2D, tex);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            // A surface row can be padded beyond width * 4 bytes, and glTexImage2D would take the
            // padding for pixels, so the rows are first packed without gaps.
            std::vector<std::uint8_t> rows(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
            SDL_LockSurface(rgba);
            for (int y = 0; y < rgba->h; ++y)
                std::memcpy(rows.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
                            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                            static_cast<std::size_t>(rgba->w) * 4);
            SDL_UnlockSurface(rgba);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            c.piece = {tex, rgba->w, rgba->h};
            SDL_FreeSurface(rgba);
        }
    }
    pieces_[k] = c;
    return c.piece;
}

void TextRenderer::endFrame(std::uint64_t frame) {
    for (auto it = pieces_.begin(); it != pieces_.end();) {
        // The 180 is added to lastUsed because subtracting it from a small unsigned frame number
        // would wrap round. A piece last used in frame 100 stays through frame 280 and goes in
        // 281.
        if (frame > it->second.lastUsed + 180) {
            if (it->second.piece.texture) glDeleteTextures(1, &it->second.piece.texture);
            it = pieces_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextRenderer::forgetGpu() { pieces_.clear(); }

void TextRenderer::releaseGpu() {
    for (auto& [k, c] : pieces_)
        if (c.piece.texture) glDeleteTextures(1, &c.piece.texture);
    pieces_.clear();
}

} // namespace eng
