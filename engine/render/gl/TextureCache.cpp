/*
 * Keeps one GL texture for each Texture it is asked for and brings it up to date on request. get
 * finds the entry by address, checks through the weak pointer that it is still the same object,
 * and uploads again when the version differs. The weak pointers keep no texture alive, so copies
 * of dead ones remain until sweep runs or their address is used again. Uploading and deleting need
 * the GL context; forgetGpu makes no GL call.
 */
#include "engine/render/gl/TextureCache.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"

namespace eng {

unsigned TextureCache::upload(const Texture& t, unsigned existing) {
    GLuint id = existing;
    if (!id) glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A negative side counts as 0, since cast straight to size_t it would become huge. A texture
    // of 2 by 3 needs 24 bytes.
    std::size_t need = static_cast<std::size_t>(t.width > 0 ? t.width : 0) * static_cast<std::size_t>(t.height > 0 ? t.height : 0) * 4;
    if (need == 0 || t.pixels.size() < need) {
        Log::line("Texture '" + t.name + "' has no usable pixels; drawn plain white");
        const std::uint8_t white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels.data());
        if (t.mipmaps) {
            mips_.build(t.width, t.height, t.pixels.data());
            for (int i = 0; i < mips_.levels(); ++i) {
                const MipChain::Level l = mips_.level(i);
                // The chain does not hold the full image, so its level 0 goes in as GL level 1.
                glTexImage2D(GL_TEXTURE_2D, i + 1, GL_RGBA8, l.width, l.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, l.pixels);
            }
        }
    }
    GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return id;
}

unsigned TextureCache::white() {
    // Held outside entries_, so sweep does not take it.
    if (!white_) {
        Texture t;
        t.name = "white";
        t.width = t.height = 1;
        t.pixels = {255, 255, 255, 255};
        white_ = upload(t, 0);
    }
    return white_;
}

unsigned TextureCache::get(const std::shared_ptr<Texture>& texture) {
    if (!texture) return white();
    auto it = entries_.find(texture.get());
    if (it != entries_.end()) {
        Entry& e = it->second;
        if (e.source.lock() == texture) {
            if (e.version != texture->version) {
                // Uploading into the same name keeps ids that were handed out earlier valid.
                upload(*texture, e.id);
                e.version = texture->version;
            }
            return e.id;
        }
        // Same address, a different texture: the old one is gone.
        glDeleteTextures(1, &e.id);
        entries_.erase(it);
    }
    Entry e{texture, upload(*texture, 0), texture->version};
    entries_.emplace(texture.get(), e);
    return e.id;
}

void TextureCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::forgetGpu() {
    entries_.clear();
    white_ = 0;
}

void TextureCache::releaseGpu() {
    for (auto& [k, e] : entries_) glDeleteTextures(1, &e.id);
    if (white_) glDeleteTextures(1, &white_);
    // Clears the names just deleted, so a later get uploads afresh.
    forgetGpu();
}

} // namespace eng
