/*
 * Keeps a depth map per casting light and tells when one has to be drawn again. Each frame plan()
 * must come first: it sets the slots' views and starts their keys, after which reaches() tests
 * casters and add() mixes their looks in. A map whose key differs from the one it was drawn with
 * is stale, and its casters are drawn between begin() and finish(). apply() then gives the lit
 * program the maps and matrices. Textures and drawn keys outlive the frame, so an unchanged map is
 * used again as it is.
 */
#include "engine/render/gl/ShadowPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/gl/ShadowShaders.h"

namespace eng {

namespace {

constexpr float kNear = 0.05f;
constexpr float kSpotMargin = 8.0f;  // degrees: the map reaches a little past the cone's soft edge
// Degrees; a perspective view breaks down as its angle nears 0 or 180.
constexpr float kMinCone = 10.0f, kMaxCone = 160.0f;

// Folds raw bytes into a running hash, so order counts: the same casters added in another order
// give another key, and a redraw.
std::uint64_t mixKey(std::uint64_t h, const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

} // namespace

// Built for the first frame with a casting light: a software driver keeps about a megabyte
// per linked program, and most scenes cast no shadow. One that is refused leaves them off.
bool ShadowPass::ready() {
    if (program_ == Program::Unbuilt) {
        std::string error;
        program_ = depth_.build(shaders::kShadowVertex, shaders::kShadowFragment, error) ? Program::Built : Program::Failed;
        if (program_ == Program::Failed) Log::line("Shadows are off: " + error);
        locViewProj_ = program_ == Program::Built ? depth_.uniform("uLightViewProj") : -1;
    }
    return program_ == Program::Built;
}

// Makes no GL calls, so it also serves when the context is already gone. Going back to Unbuilt
// lets ready() try the program again, even after a refusal.
void ShadowPass::forgetGpu() {
    depth_.forget();
    program_ = Program::Unbuilt;
    for (Slot& s : slots_) s = {};
    madeSize_ = 0;
    count_ = 0;
}

void ShadowPass::releaseGpu() {
    depth_.release();
    for (Slot& s : slots_) drop(s);
    forgetGpu();
}

// Clearing `drawn` makes the slot stale, so a fresh texture is never sampled before it is filled.
void ShadowPass::drop(Slot& s) {
    if (s.fbo) glDeleteFramebuffers(1, &s.fbo);
    if (s.texture) glDeleteTextures(1, &s.texture);
    s.fbo = s.texture = 0;
    s.drawn = false;
}

void ShadowPass::plan(const Light* const* lights, int count, int size) {
    if (size != madeSize_) {
        for (Slot& s : slots_) drop(s);
        madeSize_ = size;
    }
    size_ = size;
    // ready() is asked last, so a frame without casting lights does not build the program.
    count_ = size > 0 && count > 0 && ready() ? std::min(count, kMaxMaps) : 0;
    redraws_ = 0;
    for (int i = 0; i < count_; ++i) {
        Slot& s = slots_[i];
        const Light* l = lights[i];
        s.light = l;
        s.position = l->transform().position();
        Vec3 dir = l->transform().forward().normalized();
        // Within about 8 degrees of vertical, world up nearly lines up with the view direction and
        // would leave lookAt no stable sideways axis.
        Vec3 up = std::fabs(dir.y) > 0.99f ? Vec3::forward() : Vec3::up();
        float cone = l->type == LightType::Spot ? l->spotAngle + kSpotMargin : l->shadowAngle;
        cone = std::clamp(cone, kMinCone, kMaxCone);
        s.direction = dir;
        s.halfCone = cone * 0.5f * kDeg2Rad;
        // Keeps the far plane beyond the near one even for a light of range 0.
        s.reach = std::max(l->range, kNear * 2);
        s.viewProj = Mat4::perspective(cone, 1.0f, kNear, s.reach) *
                     Mat4::lookAt(s.position, s.position + dir, up);
        // The key starts from the view and the map size, so moving the light, turning it or
        // changing its cone or range redraws the map even with the same casters.
        std::uint64_t h = 1469598103934665603ull;
        h = mixKey(h, s.viewProj.m, sizeof s.viewProj.m);
        h = mixKey(h, &size, sizeof size);
        s.stillKey = s.key = h;
        s.moving = false;
    }
}

// Tests a sphere around the mesh's box, its half sizes scaled by the lengths of the model's axes.
// It may let in a mesh that just misses the light, which costs a draw, but does not lose one that
// touches it.
bool ShadowPass::reaches(int map, const Mat4& model, Vec3 halfSize) const {
    const Slot& s = slots_[map];
    Vec3 c0{model.m[0], model.m[1], model.m[2]}, c1{model.m[4], model.m[5], model.m[6]}, c2{model.m[8], model.m[9], model.m[10]};
    const float a = c0.length() * halfSize.x, b = c1.length() * halfSize.y, c = c2.length() * halfSize.z;
    const float radius = std::sqrt(a * a + b * b + c * c);
    const Vec3 d = Vec3{model.m[12], model.m[13], model.m[14]} - s.position;
    const float dist = d.length();
    if (dist > s.reach + radius) return false;
    // Wholly outside the cone, its shadow would fall where the light does not.
    if (dist > radius) {
        // The sphere widens the cone by the angle it covers: radius 1 at distance 2 adds 30
        // degrees, so a half cone of 34 accepts centres up to 64 degrees off the axis. Closer than
        // its radius, the sphere holds the light itself and no angle applies.
        float off = std::acos(std::clamp(dot(d, s.direction) / dist, -1.0f, 1.0f));
        if (off > s.halfCone + std::asin(std::min(1.0f, radius / dist))) return false;
    }
    // The lamp's own fitting would shade the whole room.
    Vec3 local = model.inverse().transformPoint(s.position);
    // Compared in the mesh's own space, where the box is unscaled and upright; a light within it
    // on all three axes drops the mesh as a caster.
    return std::fabs(local.x) > halfSize.x || std::fabs(local.y) > halfSize.y || std::fabs(local.z) > halfSize.z;
}

// Moving casters change only `key`, which calls for a redraw of the map; `stillKey` leaves them
// out, so key() stays the same while they move.
void ShadowPass::add(int map, std::uint64_t look, bool moving) {
    Slot& s = slots_[map];
    s.key = mixKey(s.key, &look, sizeof look);
    if (moving)
        s.moving = true;
    else
        s.stillKey = mixKey(s.stillKey, &look, sizeof look);
}

std::uint64_t ShadowPass::key() const {
    std::uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < count_; ++i) h = mixKey(h, &slots_[i].stillKey, sizeof slots_[i].stillKey);
    return h;
}

bool ShadowPass::stale(int map) const {
    const Slot& s = slots_[map];
    return !s.drawn || s.drawnKey != s.key;
}

void ShadowPass::ensure(Slot& s) {
    // The size is fixed when the texture is made; plan() drops the slots on a new size so that
    // this runs again.
    if (s.fbo) return;
    glGenTextures(1, &s.texture);
    glBindTexture(GL_TEXTURE_2D, s.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a sampler2DShadow lookup return the comparison, 1 where the point is no deeper than
    // the stored depth, and linear filtering blend those results rather than the depths.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &s.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, s.texture, 0);
    const GLenum none = GL_NONE;
    // With no colour attachment, colour output is switched off.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    s.drawn = false;
}

// Leaves the map's framebuffer, viewport and program set, and finish() does not put those back:
// whoever draws next must set its own.
void ShadowPass::begin(int map) {
    Slot& s = slots_[map];
    ensure(s);
    glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both faces, pushed back a little: thin panels cast too, and lit faces do not shade themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4.0f);
    depth_.use();
    glUniformMatrix4fv(locViewProj_, 1, GL_FALSE, s.viewProj.m);
}

void ShadowPass::finish(int map) {
    Slot& s = slots_[map];
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    // Records what the map now shows; stale() stays false until a later frame's key differs.
    s.drawnKey = s.key;
    s.drawn = true;
    ++redraws_;
}

// Gives the highest used slot plus one, not a tally, because the shader looks maps up by position:
// with slots 0 and 2 in use, the answer is 3.
int ShadowPass::mapsUsed(const int* lightIndex) const {
    int used = 0;
    for (int i = 0; i < count_ && i < kMaxMaps; ++i)
        if (slots_[i].drawn && lightIndex[i] >= 0) used = i + 1;
    return used;
}

// `lit` must be the program in use, since glUniform calls write to the current one. `applied`,
// when given, receives the light indices as sent, -1 for a map that is not drawn.
void ShadowPass::apply(ShaderProgram& lit, int firstUnit, const int* lightIndex, int* applied) const {
    static const char* const kMaps[kMaxMaps] = {"uShadow0", "uShadow1", "uShadow2"};
    int index[kMaxMaps];
    float matrices[16 * kMaxMaps] = {};
    for (int i = 0; i < kMaxMaps; ++i) {
        const bool on = i < count_ && slots_[i].drawn;
        index[i] = on ? lightIndex[i] : -1;
        if (on) std::copy(slots_[i].viewProj.m, slots_[i].viewProj.m + 16, matrices + 16 * i);
        // Every shadow sampler needs a unit of its own, used or not.
        glUniform1i(lit.uniform(kMaps[i]), firstUnit + i);
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + firstUnit + i));
        glBindTexture(GL_TEXTURE_2D, on ? slots_[i].texture : 0);
    }
    glActiveTexture(GL_TEXTURE0);
    if (applied) std::copy(index, index + kMaxMaps, applied);
    glUniform1iv(lit.uniform("uShadowLight"), kMaxMaps, index);
    glUniformMatrix4fv(lit.uniform("uShadowMat"), kMaxMaps, GL_FALSE, matrices);
}

} // namespace eng
