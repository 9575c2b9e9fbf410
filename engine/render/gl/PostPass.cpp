#include "engine/render/gl/PostPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/PostShaders.h"

namespace eng {

namespace {
constexpr int kQuarter = 4, kSmall = 16;
// Grain cells and scanlines keep their size on screen whatever the window's size.
constexpr float kReferenceHeight = 720.0f;
constexpr float kScanPitch = 3.0f;      // pixels per line at the reference height
constexpr float kGrainRate = 24.0f;     // new grain this many times a second, as film
constexpr float kRollSpeed = 0.12f;     // the monitor's rolling bar, screens a second

// The grade as the blend needs it: the shader's colour scale (gain - lift) and the blend's
// constant lift / (gain - lift). A blend colour is kept within [0, 1], and so is what the
// shader writes, so black may only be lifted, white only lowered, and each channel keeps
// some slope.
struct Grade {
    float slope[3];
    float constant[3];
};

Grade gradeOf(const PostLook& look) {
    Grade g{};
    const float lift[3] = {look.lift.r, look.lift.g, look.lift.b};
    const float gain[3] = {look.gain.r, look.gain.g, look.gain.b};
    for (int c = 0; c < 3; ++c) {
        const float l = std::isfinite(lift[c]) ? std::clamp(lift[c], 0.0f, 0.5f) : 0.0f;
        const float top = std::isfinite(gain[c]) ? std::clamp(gain[c], 0.0f, 1.0f) : 1.0f;
        g.slope[c] = std::max(top - l, 0.05f);
        g.constant[c] = std::min(l / g.slope[c], 1.0f);
    }
    return g;
}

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
    const std::string shade = std::string(shaders::kPostShadeHead) + shaders::kPostShadeBody;
    return shade_.build(shaders::kPostWindowVertex, shade.c_str(), error);
}

// The glow's two programs only at the level that shows it, built at its first frame.
bool PostPass::glowReady() {
    if (glow_ == Build::Unbuilt) {
        std::string error;
        glow_ = blur_.build(shaders::kPostVertex, shaders::kPostBlurFragment, error) &&
                        screen_.build(shaders::kPostVertex, shaders::kPostGlowFragment, error)
                    ? Build::Built
                    : Build::Failed;
        if (glow_ == Build::Failed) Log::line("The film look draws without its glow: " + error);
    }
    return glow_ == Build::Built;
}

// Built when first asked for: most frames that show the look have something over the still
// image, and a software driver keeps megabytes per linked program.
bool PostPass::pictureShadeReady() {
    if (fromPicture_ == Build::Unbuilt) {
        const std::string source =
            std::string(shaders::kPostShadeHead) + shaders::kPostPictureDefine + shaders::kPostShadeBody;
        std::string error;
        fromPicture_ = shadeFromPicture_.build(shaders::kPostWindowVertex, source.c_str(), error)
                           ? Build::Built
                           : Build::Failed;
        if (fromPicture_ == Build::Failed) Log::line("The film look copies the view before its pass: " + error);
    }
    return fromPicture_ == Build::Built;
}

bool PostPass::readsPicture(const PostLook& look, bool glow) {
    // The glow halves the window's own picture before the grade.
    return !(glow && look.bloom > 0.0f) && fromPicture_ != Build::Failed;
}

void PostPass::forgetGpu() {
    shadeFromPicture_.forget();
    fromPicture_ = Build::Unbuilt;
    shade_.forget();
    blur_.forget();
    screen_.forget();
    glow_ = Build::Unbuilt;
    for (unsigned* n : {&quarterFbo_, &quarterTex_, &smallFbo_, &smallTex_, &blurFbo_, &blurTex_}) *n = 0;
    glowW_ = glowH_ = 0;
}

void PostPass::releaseGpu() {
    dropGlow();
    shadeFromPicture_.release();
    shade_.release();
    blur_.release();
    screen_.release();
    glow_ = Build::Unbuilt;
}

void PostPass::dropGlow() {
    for (unsigned* f : {&quarterFbo_, &smallFbo_, &blurFbo_})
        if (*f) glDeleteFramebuffers(1, f);
    for (unsigned* t : {&quarterTex_, &smallTex_, &blurTex_})
        if (*t) glDeleteTextures(1, t);
    for (unsigned* n : {&quarterFbo_, &quarterTex_, &smallFbo_, &smallTex_, &blurFbo_, &blurTex_}) *n = 0;
    glowW_ = glowH_ = 0;
}

void PostPass::ensureGlow(int w, int h) {
    if (w == glowW_ && h == glowH_) return;
    dropGlow();
    glowW_ = w;
    glowH_ = h;
    makeTarget(std::max(1, w / kQuarter), std::max(1, h / kQuarter), quarterFbo_, quarterTex_);
    makeTarget(std::max(1, w / kSmall), std::max(1, h / kSmall), smallFbo_, smallTex_);
    makeTarget(std::max(1, w / kSmall), std::max(1, h / kSmall), blurFbo_, blurTex_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void PostPass::draw(const PostLook& look, int width, int height, float time, bool monitor, bool glow, unsigned quadVao,
                    unsigned picture, const PixelRect* part) {
    const float scale = std::max(1.0f, static_cast<float>(height) / kReferenceHeight);
    const bool withGlow = glow && look.bloom > 0.0f && !picture && !part && glowReady();
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(quadVao);
    if (withGlow) {
        // Halved in two steps so that a small lamp is averaged into the copy, not skipped;
        // the wide blur runs on the small copy, where it costs next to nothing.
        ensureGlow(width, height);
        const int qw = std::max(1, width / kQuarter), qh = std::max(1, height / kQuarter);
        const int sw = std::max(1, width / kSmall), sh = std::max(1, height / kSmall);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, quarterFbo_);
        glBlitFramebuffer(0, 0, width, height, 0, 0, qw, qh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, quarterFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, smallFbo_);
        glBlitFramebuffer(0, 0, qw, qh, 0, 0, sw, sh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, blurFbo_);
        glViewport(0, 0, sw, sh);
        glDisable(GL_BLEND);
        blur_.use();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, smallTex_);
        glUniform1i(blur_.uniform("uGlow"), 0);
        glUniform2f(blur_.uniform("uTexel"), 1.0f / static_cast<float>(sw), 1.0f / static_cast<float>(sh));
        glUniform1f(blur_.uniform("uThreshold"), std::clamp(look.bloomThreshold, 0.0f, 0.99f));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, width, height);
    const Grade grade = gradeOf(look);
    ShaderProgram& shade = picture ? shadeFromPicture_ : shade_;
    shade.use();
    if (picture) {
        glDisable(GL_BLEND);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, picture);
        glUniform1i(shade.uniform("uPicture"), 0);
        glUniform3f(shade.uniform("uLift"), grade.constant[0], grade.constant[1], grade.constant[2]);
    } else {
        glEnable(GL_BLEND);
        glBlendColor(grade.constant[0], grade.constant[1], grade.constant[2], 0.0f);
        glBlendFuncSeparate(GL_CONSTANT_COLOR, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    }
    const float frame = std::floor(time * kGrainRate);
    glUniform2f(shade.uniform("uSeed"), std::fmod(frame * 17.3f, 251.0f), std::fmod(frame * 5.9f, 241.0f));
    glUniform3f(shade.uniform("uSlope"), grade.slope[0], grade.slope[1], grade.slope[2]);
    glUniform1f(shade.uniform("uVignette"), std::clamp(look.vignette, 0.0f, 1.0f));
    glUniform1f(shade.uniform("uGrain"), std::clamp(look.grain, 0.0f, 1.0f));
    glUniform1f(shade.uniform("uGrainCell"), scale);
    glUniform1f(shade.uniform("uScan"), monitor ? std::clamp(look.scanlines, 0.0f, 1.0f) : 0.0f);
    glUniform1f(shade.uniform("uScanPitch"), kScanPitch * scale);
    glUniform1f(shade.uniform("uRoll"), std::fmod(time * kRollSpeed, 1.0f));
    if (part) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(part->x, part->y, part->w, part->h);
    }
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);

    if (withGlow) {
        screen_.use();
        glBlendFuncSeparate(GL_ONE_MINUS_DST_COLOR, GL_ONE, GL_ZERO, GL_ONE);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, blurTex_);
        glUniform1i(screen_.uniform("uGlow"), 0);
        glUniform1f(screen_.uniform("uBloom"), look.bloom);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

    glBindVertexArray(0);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
}

} // namespace eng
