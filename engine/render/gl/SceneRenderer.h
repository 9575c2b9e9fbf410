#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/QualityPresets.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/ShadowPass.h"
#include "engine/render/gl/ViewCache.h"

namespace eng {

class World;
class Camera;
class Light;
class MeshRenderer;
class TextureCache;
struct RenderSettings;

// The 3D view: every enabled camera in order of depth, primitive meshes with their
// materials, the nearest lights the quality level allows, and fog. Meshes that share a
// shape, texture and shading are drawn in one instanced call.
//
// With one camera and its lights unchanged, the meshes that have stood still for a while
// are drawn once into an off-screen image; each frame copies it and draws only the rest.
// The lights that cast shadows keep depth maps of the still meshes, redrawn only when one
// of those changes, so a steady frame draws no shadow at all; what moves casts none until
// it settles, but where the light asks for moving shadows: while one moves, its map is
// redrawn and the frame drawn straight.
class SceneRenderer {
public:
    // A mesh that has looked the same for this many frames goes into the still image; one
    // that moves now and then stays out of it until it has settled again.
    static constexpr std::uint64_t kStillFrames = 8;
    // One that leaves the image within kBriefFrames of going in waits twice as long before
    // going back (every trip redraws the whole image), up to kMaxRestless doublings; one
    // that stayed in longer starts afresh.
    static constexpr unsigned kMaxRestless = 4;
    static constexpr std::uint64_t kBriefFrames = 60;

    bool init(std::string& error);
    void forgetGpu();
    void releaseGpu();
    // Gathers the frame; true when it will be drawn through the still image, which needs
    // draw's target to have no samples and a depth buffer in `depthFormat`.
    bool prepare(World& world, int width, int height, const QualityPreset& quality, bool cacheAllowed,
                 unsigned depthFormat);
    // Into `target` (bound as the draw framebuffer) of the size given to prepare. With
    // `mayLeaveInImage`, a frame whose view is the still image alone is not copied into
    // `target`: stillPicture() then names the texture that holds it, for the caller to draw.
    void draw(World& world, unsigned target, TextureCache& textures, bool mayLeaveInImage = false);
    // The texture holding the whole of the last frame's view when draw left it there, else 0.
    unsigned stillPicture() const { return leftInImage_ ? cache_.colorTexture() : 0; }
    // The view draw left in the still image, copied into `target` after all.
    void copyStillInto(unsigned target) const { cache_.copyInto(target, false); }
    // What moves or lets light through in a view draw left in the image, when it fits in a
    // small part of the window: that part of the window, or an empty rect. drawOver then
    // copies the image there and draws them over it, so the rest needs no copy.
    const PixelRect& overRect() const { return overRect_; }
    void drawOver(unsigned target);
    int lastDrawCalls() const { return drawCalls_; }
    int lastLightCount() const { return lights_; }
    // Meshes drawn this frame from the still image, and the times it was redrawn.
    int lastCachedItems() const { return cachedItems_; }
    // Whether a camera of the last frame showed a monitor's picture.
    bool lastDrewMonitor() const { return drewMonitor_; }
    std::uint64_t cacheRebuilds() const { return rebuilds_; }
    // Shadow maps in use last frame, and how many of them had to be drawn again.
    int lastShadowMaps() const { return shadows_.maps(); }
    int lastShadowRedraws() const { return shadows_.redraws(); }
    // How many shadow maps the last camera's lit program looked up per pixel.
    int lastShadowLookups() const { return litMaps_; }
    void setLightReach(bool on) { reachOn_ = on; }
    int lastLightsGiven() const { return lightsGiven_; }

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int count = 0;
    };
    struct Item {
        Mat4 model;
        float normal[9];
        bool mirrored;
        bool transparent;
        bool still;
        const MeshRenderer* renderer;
        std::uint64_t look;
        unsigned texture;
        float distance;
        std::uint8_t reach;  // the camera's lights that may light it, a bit each
    };
    // What a mesh looked like when last seen, to tell still ones from moving ones.
    struct Seen {
        std::uint64_t look = 0;
        std::uint64_t since = 0;     // frame the look last changed
        std::uint64_t lastSeen = 0;  // frame it was last drawn
        unsigned restless = 0;       // times it left the image lately
        std::uint64_t settle() const { return kStillFrames << restless; }
    };
    void setLights(const Camera& cam, const QualityPreset& quality);
    // Each listed mesh's reach among the camera's lights: those whose range touches its box.
    // The others add nothing to any of its pixels, so its draw leaves them out and the
    // picture stays the same. Found where the meshes are drawn: a steady frame draws few.
    void findReach(const std::vector<Item*>& list);
    // Gives the lit program the lights of `reach` alone, and the shadow maps of those.
    void useReach(std::uint8_t reach);
    void setViewUniforms(const Camera& cam, float aspect);
    // Sets the camera's viewport and scissor; its aspect.
    float enterViewport(const Camera& cam);
    // Without shading, for depth only: the program in use takes the model matrices alone.
    void drawItems(const std::vector<Item*>& list, bool blend, bool shade = true);
    void planShadows(const QualityPreset& quality);
    void matchShadowsToLights();
    void drawShadowMaps();
    void drawOpaqueAndTransparent(const std::vector<Item*>& opaque);
    std::uint64_t viewKey(World& world, const Camera& cam) const;
    // The window's pixels `list` can reach under `viewProj`; false when one may reach
    // behind the camera, where no rect bounds it.
    bool screenBounds(const std::vector<Item*>& list, const Mat4& viewProj, PixelRect& bounds) const;
    void enterShading();
    void leaveShading();

    // The lit program for each number of shadow maps it looks up, built when first needed.
    struct Lit {
        ShaderProgram shader;
        bool failed = false;
        int locViewProj = -1, locEye = -1, locUnlit = -1, locUv = -1;
        int locLightCount = -1, locLightPos = -1, locLightDir = -1, locLightColor = -1, locShadowLight = -1;
        unsigned reach = kAnyReach;  // the lights its uniforms hold, kAnyReach when not known
    };
    static constexpr unsigned kAnyReach = ~0u;
    bool buildLit(int maps, std::string& error);
    // Uses the program that looks up the shadow maps in use, with the frame's shading.
    void selectLit(const RenderSettings& rs);
    Lit& lit() { return lit_[litMaps_]; }
    Lit lit_[ShadowPass::kMaxMaps + 1];
    int litMaps_ = 0;
    GpuMesh meshes_[6];
    Vec3 halfSize_[6];
    unsigned instanceVbo_ = 0;
    int drawCalls_ = 0;
    bool reachOn_ = true;
    int lightsGiven_ = 0;
    int lights_ = 0;
    int cachedItems_ = 0;
    std::uint64_t rebuilds_ = 0;

    // The frame being drawn, kept between frames so a steady frame allocates nothing.
    int width_ = 0, height_ = 0;
    unsigned depthFormat_ = 0;
    std::vector<Camera*> cameras_;
    bool drewMonitor_ = false;
    std::vector<const MeshRenderer*> renderers_;
    std::vector<const Light*> sceneLights_;
    std::vector<std::pair<float, const Light*>> picks_;
    std::vector<Item> items_;
    std::vector<Item*> opaque_, stillOpaque_, movingOpaque_, transparent_;
    std::vector<float> instances_;
    float lightPos_[32] = {}, lightDir_[32] = {}, lightColor_[32] = {};

    ShadowPass shadows_;
    std::vector<const Light*> casting_;
    std::vector<Item*> casters_[ShadowPass::kMaxMaps];
    int shadowLight_[ShadowPass::kMaxMaps] = {-1, -1, -1};  // which picked light each map serves
    int shadowApplied_[ShadowPass::kMaxMaps] = {-1, -1, -1};  // of those, the maps drawn this frame

    // The still image and what decides whether it can be used.
    ViewCache cache_;
    bool useCache_ = false;
    bool leftInImage_ = false;
    PixelRect overRect_;
    std::uint64_t frame_ = 0;
    std::uint64_t lastViewKey_ = 0;
    int viewSteadyFrames_ = 0;
    std::uint64_t stillKey_ = 0;
    std::unordered_map<const MeshRenderer*, Seen> seen_;
};

} // namespace eng
