#include "engine/render/gl/PostPass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/RenderSettings.h"
#include "engine/render/gl/PostShaders.h"

namespace eng {

namespace {
constexpr int kQuarter = 4, kSmall = 16;
// Grain cells and scanlines keep their size on screen whatever the window's size.
constexpr float kReferenceHeight = 720.0f;
constexpr float kScanPitch = 3.0f;  // pixels per line at the reference height

void makeTarget(int w, int h, unsigned& fbo, unsigned& tex) {
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
}
} // namespace

bool PostPass::init(std::string& error) {
    return shade_.build(shaders::kPostVertex, shaders::kPostShadeFragment, error) &&
           screen_.build(shaders::kPostVertex, shaders::kPostGlowFragment, error);
}

void PostPass::forgetGpu() {
    shade_.forget();
    screen_.forget();
    quarterFbo_ = quarterTex_ = smallFbo_ = smallTex_ = 0;
    glowW_ = glowH_ = 0;
}

void PostPass::releaseGpu() {
    dropGlow();
    shade_.release();
    screen_.release();
}

void PostPass::dropGlow() {
    for (unsigned* f : {&quarterFbo_, &smallFbo_})
        if (*f) glDeleteFramebuffers(1, f);
    for (unsigned* t : {&quarterTex_, &smallTex_})
        if (*t) glDeleteTextures(1, t);
    quarterFbo_ = quarterTex_ = smallFbo_ = smallTex_ = 0;
    glowW_ = glowH_ = 0;
}

void PostPass::ensureGlow(int w, int h) {
    if (w == glowW_ && h == glowH_) return;
    dropGlow();
    glowW_ = w;
    glowH_ = h;
    makeTarget(std::max(1, w / kQuarter), std::max(1, h / kQuarter), quarterFbo_, quarterTex_);
    makeTarget(std::max(1, w / kSmall), std::max(1, h / kSmall), smallFbo_, smallTex_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void PostPass::draw(const PostLook& look, int width, int height, float time, bool monitor, bool glow, unsigned quadVao) {
    const float scale = std::max(1.0f, static_cast<float>(height) / kReferenceHeight);
    const bool withGlow = glow && look.bloom > 0.0f;
    if (withGlow) {
        // Halved in two steps so that a small lamp is averaged into the copy, not skipped.
        ensureGlow(width, height);
        const int qw = std::max(1, width / kQuarter), qh = std::max(1, height / kQuarter);
        const int sw = std::max(1, width / kSmall), sh = std::max(1, height / kSmall);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, quarterFbo_);
        glBlitFramebuffer(0, 0, width, height, 0, 0, qw, qh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, quarterFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, smallFbo_);
        glBlitFramebuffer(0, 0, qw, qh, 0, 0, sw, sh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBindVertexArray(quadVao);

    shade_.use();
    glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    glUniform1f(shade_.uniform("uTime"), time);
    glUniform3f(shade_.uniform("uGain"), look.gain.r, look.gain.g, look.gain.b);
    glUniform1f(shade_.uniform("uVignette"), std::clamp(look.vignette, 0.0f, 1.0f));
    glUniform1f(shade_.uniform("uGrain"), std::clamp(look.grain, 0.0f, 1.0f));
    glUniform1f(shade_.uniform("uGrainCell"), scale);
    glUniform1f(shade_.uniform("uScan"), monitor ? std::clamp(look.scanlines, 0.0f, 1.0f) : 0.0f);
    glUniform1f(shade_.uniform("uScanPitch"), kScanPitch * scale);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    screen_.use();
    glBlendFuncSeparate(GL_ONE_MINUS_DST_COLOR, GL_ONE, GL_ZERO, GL_ONE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, withGlow ? smallTex_ : 0);
    glUniform1i(screen_.uniform("uGlow"), 0);
    const float sw = static_cast<float>(std::max(1, width / kSmall)), sh = static_cast<float>(std::max(1, height / kSmall));
    glUniform2f(screen_.uniform("uTexel"), 1.0f / sw, 1.0f / sh);
    glUniform1f(screen_.uniform("uBloom"), withGlow ? look.bloom : 0.0f);
    glUniform1f(screen_.uniform("uThreshold"), std::clamp(look.bloomThreshold, 0.0f, 0.99f));
    glUniform3f(screen_.uniform("uLift"), look.lift.r, look.lift.g, look.lift.b);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    glBindVertexArray(0);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
}

} // namespace eng
