/*
 * Owns a framebuffer with a colour texture and a depth renderbuffer, and blits all or part of it
 * into another framebuffer. ensure() must come before drawing or copying; holds() is true only
 * after store() with the same key, and a rebuild, release or invalidate() ends that.
 */
#include "engine/render/gl/ViewCache.h"

#include <GLES3/gl3.h>

namespace eng {

void ViewCache::ensure(int width, int height, unsigned depthFormat) {
    // fbo_ is zero after forgetGpu(), which forces a rebuild even at an unchanged size. When it
    // does rebuild, the new framebuffer is left bound.
    if (fbo_ && width == width_ && height == height_ && depthFormat == depthFormat_) return;
    releaseGpu();
    width_ = width;
    height_ = height;
    depthFormat_ = depthFormat;
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // A texture, so the film look can read the view from it where nothing is drawn over it.
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    // Storage made this way cannot be resized, so a new size needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, width, height);
    // A packed depth and stencil format goes on the combined attachment point.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthFormat == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, depth_);
}

void ViewCache::forgetGpu() {
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
    valid_ = false;
}

void ViewCache::releaseGpu() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    forgetGpu();
}

namespace {
void blit(unsigned from, unsigned to, int x0, int y0, int x1, int y1, GLbitfield what) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Depth can be blitted only with GL_NEAREST and between equal depth formats.
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, what, GL_NEAREST);
    // Leaves `to` bound for both reading and drawing, ready for what is drawn on top.
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}
} // namespace

void ViewCache::copyInto(unsigned target, bool depth) const {
    blit(fbo_, target, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0u));
}

void ViewCache::copyPartInto(unsigned target, int x0, int y0, int x1, int y1) const {
    blit(fbo_, target, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace eng
