#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/PostPass.h"
#include "engine/render/gl/QualityPresets.h"
#include "engine/render/gl/SceneRenderer.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/UiRenderer.h"

namespace eng {

class World;

// One frame on the GPU: the 3D view at the quality level's scale and anti-aliasing, the
// static overlay, then the UI at full resolution, into the window's framebuffer.
// A software rasteriser gets no anti-aliasing: on the CPU it costs more than the rest of
// the view together.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Needs a current GL ES 3.0 context.
    bool init(std::string& error);
    bool ready() const { return ready_; }
    // The context went away with everything in it: forget names without calling GL.
    void forgetGpu();
    // Deletes everything while the context is still current.
    void releaseGpu();

    void render(World& world, int width, int height, std::optional<Vec2> hover);
    // The window's framebuffer as RGBA rows, bottom row first.
    std::vector<std::uint8_t> readPixels(int width, int height);

    std::uint64_t framesDrawn() const { return frames_; }
    int lastDrawCalls() const { return scene_.lastDrawCalls(); }
    int lastLightCount() const { return scene_.lastLightCount(); }
    int lastUiElements() const { return ui_.lastElements(); }
    // Whether the last frame laid the film look over its 3D view.
    bool lastPost() const { return postDrawn_; }
    QualityPreset lastQuality() const { return quality_; }
    // The 3D view's size in the last frame.
    int sceneWidth() const { return sceneW_; }
    int sceneHeight() const { return sceneH_; }
    int lastSamples() const { return samples_; }
    bool softwareRasteriser() const { return software_; }
    // The still part of the 3D view drawn once and reused (on by default; tests compare).
    void setViewCache(bool on) { viewCache_ = on; }
    int lastCachedItems() const { return scene_.lastCachedItems(); }
    std::uint64_t viewCacheRebuilds() const { return scene_.cacheRebuilds(); }
    int lastShadowMaps() const { return scene_.lastShadowMaps(); }
    int lastShadowRedraws() const { return scene_.lastShadowRedraws(); }
    int lastShadowLookups() const { return scene_.lastShadowLookups(); }
    // Each mesh drawn with only the lights that reach it (on by default; tests compare), and
    // the lights the last frame's lit meshes were drawn with, summed over the meshes.
    void setLightReach(bool on) { scene_.setLightReach(on); }
    int lastLightsGiven() const { return scene_.lastLightsGiven(); }

private:
    void ensureTargets(int w, int h, int samples);
    void dropTargets();
    // Whether the still image's depth can be copied straight into the window's framebuffer
    // (their depth formats must match), sparing a target of our own at full size.
    bool probeWindowDepth();
    // The passes a frame may go without are built when first drawn: in a software driver
    // each linked program keeps megabytes, and most quality levels never draw them.
    enum class Pass { Unbuilt, Built, Failed };
    static bool built(Pass& pass, const std::function<bool(std::string&)>& build);

    bool ready_ = false;
    TextureCache textures_;
    SceneRenderer scene_;
    UiRenderer ui_;
    ShaderProgram noise_;
    PostPass post_;
    Pass noiseBuilt_ = Pass::Unbuilt, postBuilt_ = Pass::Unbuilt;
    unsigned quadVao_ = 0, quadVbo_ = 0;
    // 3D target: multisampled (when asked) and a plain one to resolve into.
    unsigned msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    unsigned plainFbo_ = 0, plainColor_ = 0, plainDepth_ = 0;
    int targetW_ = 0, targetH_ = 0, targetSamples_ = -1;
    int maxSamples_ = 0;
    int samples_ = 0;
    int sceneW_ = 0, sceneH_ = 0;
    bool software_ = false;
    bool viewCache_ = true;
    bool postDrawn_ = false;
    unsigned depthFormat_ = 0x81A6;  // of our targets (GL_DEPTH_COMPONENT24 until the window's is tried)
    bool windowDepth_ = false, depthProbed_ = false;
    QualityPreset quality_;
    std::uint64_t frames_ = 0;
};

} // namespace eng
