/*
 * Draws a frame in a fixed order: 3D scene, film look, static, then interface, ending in the
 * window's framebuffer. The scene goes straight into the window when size, sampling and depth
 * format allow it, otherwise into targets held here that are then copied over. Until init has
 * succeeded render does nothing, and forgetGpu and releaseGpu both make a new init necessary.
 * Optional passes and the window's depth format are settled when first needed, and the outcome is
 * remembered for as long as the context lasts.
 */
#include "engine/render/gl/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/gl/UnitQuad.h"
#include "engine/render/gl/Shaders.h"

namespace eng {

GlRenderer::GlRenderer() = default;
// The quad and the targets are plain GL names that are not deleted here, so releaseGpu has to run
// first, while the context is current.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::init(std::string& error) {
    if (!scene_.init(error) || !ui_.init(error)) return false;
    makeUnitQuad(quadVao_, quadVbo_);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    software_ = false;
    // A word in the driver's own name decides, and a null name counts as hardware. For software,
    // render skips multisampling and adds a flush.
    for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
        if (name && std::strstr(name, soft)) software_ = true;
    ready_ = true;
    return true;
}

// Works out the window's depth format from its bit counts, then tries it with a blit, as GL ES
// takes depth blits only between equal formats. On success depthFormat_ becomes that format;
// otherwise it stays at 24 bits and the result is false.
bool GlRenderer::probeWindowDepth() {
    depthFormat_ = GL_DEPTH_COMPONENT24;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint depthBits = 0, stencilBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencilBits);
    // Emptied here and below, so that the check after the trial blit does not pick up an older
    // error.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint depthType = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, &depthType);
    while (glGetError() != GL_NO_ERROR) {
    }
    unsigned format = 0;
    if (depthBits == 24 && stencilBits == 0) format = GL_DEPTH_COMPONENT24;
    if (depthBits == 24 && stencilBits == 8) format = GL_DEPTH24_STENCIL8;
    // A 32-bit window depth is either float or, with OES_depth32, unsigned normalised.
    constexpr unsigned kDepth32 = 0x81A7;  // GL_DEPTH_COMPONENT32_OES
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const bool depth32 = ext && std::strstr(ext, "GL_OES_depth32");
    if (depthBits == 32 && stencilBits == 0) format = depthType == GL_FLOAT ? GL_DEPTH_COMPONENT32F : (depth32 ? kDepth32 : 0);
    if (depthBits == 32 && stencilBits == 8 && depthType == GL_FLOAT) format = GL_DEPTH32F_STENCIL8;
    if (!format) return false;
    const bool withStencil = stencilBits != 0;
    // A one-pixel copy tells whether this driver takes it.
    GLuint fbo = 0, color = 0, depth = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1, 1);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, format, 1, 1);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, withStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // This overwrites the depth of the window's corner pixel, so the probe belongs before the
        // frame's drawing.
        glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        ok = glGetError() == GL_NO_ERROR;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
    if (ok) depthFormat_ = format;
    return ok;
}

// The outcome is kept in pass, so a failed build is logged once and not tried again each frame;
// forgetGpu sets it back for a new context.
bool GlRenderer::built(Pass& pass, const std::function<bool(std::string&)>& build) {
    if (pass == Pass::Unbuilt) {
        std::string error;
        pass = build(error) ? Pass::Built : Pass::Failed;
        if (pass == Pass::Failed) Log::line("A pass of the picture is left out: " + error);
    }
    return pass == Pass::Built;
}

void GlRenderer::forgetGpu() {
    textures_.forgetGpu();
    scene_.forgetGpu();
    ui_.forgetGpu();
    noise_.forget();
    post_.forgetGpu();
    noiseBuilt_ = postBuilt_ = Pass::Unbuilt;
    // A new context may bring another window format, so it is probed again. frames_ is not reset,
    // so that can happen in the very next frame.
    depthProbed_ = windowDepth_ = false;
    depthFormat_ = GL_DEPTH_COMPONENT24;
    quadVao_ = quadVbo_ = 0;
    msaaFbo_ = msaaColor_ = msaaDepth_ = plainFbo_ = plainColor_ = plainDepth_ = 0;
    targetW_ = targetH_ = 0;
    targetSamples_ = -1;
    ready_ = false;
}

// Deletes first, then lets forgetGpu zero the names; as that clears ready_, a second call does
// nothing.
void GlRenderer::releaseGpu() {
    if (!ready_) return;
    dropTargets();
    textures_.releaseGpu();
    scene_.releaseGpu();
    ui_.releaseGpu();
    noise_.release();
    post_.releaseGpu();
    if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
    if (quadVbo_) glDeleteBuffers(1, &quadVbo_);
    forgetGpu();
}

void GlRenderer::dropTargets() {
    if (msaaFbo_) glDeleteFramebuffers(1, &msaaFbo_);
    if (plainFbo_) glDeleteFramebuffers(1, &plainFbo_);
    unsigned rbs[] = {msaaColor_, msaaDepth_, plainDepth_};
    for (unsigned rb : rbs)
        if (rb) glDeleteRenderbuffers(1, &rb);
    if (plainColor_) glDeleteTextures(1, &plainColor_);
    msaaFbo_ = msaaColor_ = msaaDepth_ = plainFbo_ = plainColor_ = plainDepth_ = 0;
    // With no size on record, the next ensureTargets cannot return early and builds the targets
    // anew.
    targetW_ = targetH_ = 0;
    targetSamples_ = -1;
}

// Keeps the targets while size and sample count stay the same. The depth format is not compared,
// so whoever changes depthFormat_ must call dropTargets, as render does after the probe.
void GlRenderer::ensureTargets(int w, int h, int samples) {
    if (w == targetW_ && h == targetH_ && samples == targetSamples_) return;
    dropTargets();
    targetW_ = w;
    targetH_ = h;
    targetSamples_ = samples;
    if (samples > 0) {
        glGenFramebuffers(1, &msaaFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
        glGenRenderbuffers(1, &msaaColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
        glGenRenderbuffers(1, &msaaDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
        // This need not follow depthFormat_: render asks for no still image when multisampling, so
        // no depth is copied in.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
    }
    glGenFramebuffers(1, &plainFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, plainFbo_);
    glGenTextures(1, &plainColor_);
    glBindTexture(GL_TEXTURE_2D, plainColor_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, plainColor_, 0);
    glGenRenderbuffers(1, &plainDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, plainDepth_);
    // The same format is handed to scene_.prepare, so the still image's depth can be blitted in
    // here.
    glRenderbufferStorage(GL_RENDERBUFFER, depthFormat_, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthFormat_ == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, plainDepth_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::render(World& world, int width, int height, std::optional<Vec2> hover) {
    if (!ready_ || width <= 0 || height <= 0) return;
    ++frames_;
    ++world.renderSettings().framesDrawn;
    const RenderSettings& rs = world.renderSettings();
    quality_ = QualityPresets::forLevel(rs.qualityLevel);
    int samples = software_ ? 0 : std::min(quality_.msaaSamples, maxSamples_);
    samples_ = samples;
    // Rounded, and at least 1: a scale of 0.75 turns 1920 by 1080 into 1440 by 810.
    int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * quality_.renderScale)));
    int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * quality_.renderScale)));
    sceneW_ = sw;
    sceneH_ = sh;
    // The still image is copied with its depth: into the window's framebuffer where the
    // formats match, else into our own target. Whether they match is tried once, when the
    // image may first be drawn: the copy compiles a program in a software driver, which the
    // first frames would wait for.
    if (!depthProbed_ && frames_ > SceneRenderer::kStillFrames) {
        const unsigned was = depthFormat_;
        windowDepth_ = probeWindowDepth();
        depthProbed_ = true;
        if (depthFormat_ != was) dropTargets();
    }
    // The still image waits for the probe, which settles the depth format passed in here, and is
    // used only without multisampling.
    bool cached = scene_.prepare(world, sw, sh, quality_, viewCache_ && depthProbed_ && samples == 0, depthFormat_);
    // Drawing straight into the window rules out multisampling and scaling, and with a still image
    // its depth must be copyable there too. At 1280 by 720, scale 1 and no samples, an uncached
    // view is direct.
    bool direct = samples == 0 && sw == width && sh == height && (!cached || windowDepth_);

    // One blended pass over the window; the glow's copies are High's alone. Where the view is
    // the still image alone, the pass reads it from there and the window needs no copy.
    postDrawn_ = rs.post.on && quality_.post && built(postBuilt_, [this](std::string& e) { return post_.init(e); });
    const bool postReads = postDrawn_ && post_.readsPicture(rs.post, quality_.glow);

    if (direct) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        scene_.draw(world, 0, textures_, postReads);
    } else {
        ensureTargets(sw, sh, samples);
        unsigned target = samples > 0 ? msaaFbo_ : plainFbo_;
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        scene_.draw(world, target, textures_);
        if (samples > 0) {
            // Resolve into the plain target: a multisampled source may only be blitted into
            // a buffer of its own format, which the window's need not be.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plainFbo_);
            // The rectangles are equal, as GL ES demands of a multisampled source; scaling is left
            // to the next blit.
            glBlitFramebuffer(0, 0, sw, sh, 0, 0, sw, sh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, plainFbo_);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            // Stretches the view to the window, colour only, so on this path the window's depth
            // does not hold the scene.
            glBlitFramebuffer(0, 0, sw, sh, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Not zero while the view is still in the image and not yet in the window. If the film look
    // cannot read it there, it is copied in first and the rest drawn over it, since the copy would
    // cover what was drawn before. picture then goes to 0, so the look works from the window.
    unsigned picture = direct ? scene_.stillPicture() : 0u;
    if (picture && !post_.pictureShadeReady()) {
        scene_.copyStillInto(0);
        scene_.drawOver(0);
        picture = 0;
    }
    glViewport(0, 0, width, height);
    const float now = static_cast<float>(world.time().unscaledTime);
    if (postDrawn_) post_.draw(rs.post, width, height, now, scene_.lastDrewMonitor(), quality_.glow, quadVao_, picture);
    // What moves in a view left in the image: its part copied back, drawn over and graded again.
    if (picture && scene_.overRect().w > 0) {
        scene_.drawOver(0);
        post_.draw(rs.post, width, height, now, scene_.lastDrewMonitor(), quality_.glow, quadVao_, 0, &scene_.overRect());
    }
    if (rs.staticNoise > 0.0f &&
        built(noiseBuilt_, [this](std::string& e) { return noise_.build(shaders::kNoiseVertex, shaders::kNoiseFragment, e); })) {
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque window stays opaque: static of alpha 0.3
        // gives 0.3 + 1 * 0.7 = 1.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        noise_.use();
        glUniform1f(noise_.uniform("uTime"), static_cast<float>(world.time().unscaledTime));
        glUniform1f(noise_.uniform("uStrength"), std::clamp(rs.staticNoise, 0.0f, 1.0f));
        // The grain grows with the height: 3 at 1080 rows, and 1 at 360 rows or fewer.
        glUniform1f(noise_.uniform("uGrain"), std::max(1.0f, static_cast<float>(height) / 360.0f));
        glBindVertexArray(quadVao_);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glBindVertexArray(0);
        glDisable(GL_BLEND);
    }
    // A software rasteriser starts on what it was given only at a flush: the view and its
    // look are drawn by its threads while this one lays out and submits the interface (at the
    // first frame, also building its text and programs). A tiled GPU would only reload tiles.
    if (software_) glFlush();
    // Comes last and at the window's own size, so neither the view's scaling nor the static
    // touches it.
    ui_.draw(world, width, height, textures_, hover, frames_);
    if (frames_ % 300 == 0) textures_.sweep();
}

// Negative sizes count as 0 and give an empty result without calling GL; 100 by 50 gives 20000
// bytes. Call it before the buffers are swapped, as the back buffer's content may be undefined
// afterwards.
std::vector<std::uint8_t> GlRenderer::readPixels(int width, int height) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height)) * 4);
    if (px.empty()) return px;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return px;
}

} // namespace eng
