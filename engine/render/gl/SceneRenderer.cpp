#include "engine/render/gl/SceneRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/MeshBuilder.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextureCache.h"

namespace eng {

namespace {

constexpr std::uint64_t kForgetFrames = 600;
// What moves is drawn over a copy of its part of the still image, the rest of the view left
// in the image, while that part is at most this share of the window; a bigger one costs
// little less than copying the whole image.
constexpr int kOverShareDivisor = 3;
constexpr int kOverMargin = 2;  // pixels round the boxes, for the rasteriser's rounding
constexpr int kSteadySpell = 4;  // frames a view must have held for a change to redraw the image at once

// Per instance: model matrix, normal matrix, colour, emission.
constexpr int kInstanceFloats = 16 + 9 + 4 + 3;
constexpr int kInstanceStride = kInstanceFloats * static_cast<int>(sizeof(float));
constexpr unsigned kModelLoc = 3, kNormalLoc = 7, kColorLoc = 10, kEmissionLoc = 11;

struct Hash {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void add(const T& v) {
        bytes(&v, sizeof v);
    }
};

void normalMatrix(const Mat4& m, float out[9], bool& mirrored) {
    Vec3 c0{m.m[0], m.m[1], m.m[2]}, c1{m.m[4], m.m[5], m.m[6]}, c2{m.m[8], m.m[9], m.m[10]};
    // Inverse transpose up to a factor: the cofactor columns; the shader normalises.
    Vec3 a = cross(c1, c2), b = cross(c2, c0), c = cross(c0, c1);
    float det = dot(c0, a);
    mirrored = det < 0;
    float s = mirrored ? -1.0f : 1.0f;
    float v[9] = {a.x * s, a.y * s, a.z * s, b.x * s, b.y * s, b.z * s, c.x * s, c.y * s, c.z * s};
    std::copy(v, v + 9, out);
}

const Material& materialOf(const MeshRenderer* r) {
    static const Material fallback;
    return r->material ? *r->material : fallback;
}

// Everything about a mesh that reaches its pixels.
std::uint64_t lookOf(const MeshRenderer* r, const Mat4& model) {
    const Material& m = materialOf(r);
    Hash h;
    h.add(model.m);
    h.add(r->mesh);
    h.add(m.color);
    h.add(m.emission);
    h.add(m.textureScale);
    h.add(m.unlit);
    h.add(m.transparent);
    const Texture* t = m.mainTexture.get();
    h.add(t);
    if (t) h.add(t->version);
    return h.h;
}

// Meshes drawn in one instanced call share all of this, and a lit one also its lights' reach.
template <class ItemT>
auto batchKey(const ItemT& it) {
    const Material& m = materialOf(it.renderer);
    return std::tuple(it.renderer->mesh, it.texture, it.mirrored, m.unlit, m.textureScale.x, m.textureScale.y);
}

// Opaque meshes grouped by what they share, ties in hierarchy order (items_ is in it).
template <class ItemT>
bool batchOrder(const ItemT* a, const ItemT* b) {
    auto ka = batchKey(*a), kb = batchKey(*b);
    if (ka != kb) return ka < kb;
    return a < b;
}

// Whether a box of half-size `half` under `mvp` lies wholly beyond one side of the view:
// then it can change no pixel.
bool outsideView(const Mat4& mvp, Vec3 half) {
    const float* m = mvp.m;
    int beyond[6] = {};
    for (int c = 0; c < 8; ++c) {
        const float x = c & 1 ? half.x : -half.x, y = c & 2 ? half.y : -half.y, z = c & 4 ? half.z : -half.z;
        const float cx = m[0] * x + m[4] * y + m[8] * z + m[12];
        const float cy = m[1] * x + m[5] * y + m[9] * z + m[13];
        const float cz = m[2] * x + m[6] * y + m[10] * z + m[14];
        const float cw = m[3] * x + m[7] * y + m[11] * z + m[15];
        beyond[0] += cx < -cw, beyond[1] += cx > cw, beyond[2] += cy < -cw;
        beyond[3] += cy > cw, beyond[4] += cz < -cw, beyond[5] += cz > cw;
    }
    for (int b : beyond)
        if (b == 8) return true;
    return false;
}

// Whether a light at `p` whose attenuation ends at `range` may reach a point of the box of
// half-size `half` under `model`. Its distance to the box is exact for a box that is only
// turned and scaled and never more than the truth otherwise, so a light it says no to adds
// exactly nothing; the margin covers the shader's rounding.
bool mayReach(const Mat4& model, Vec3 half, Vec3 p, float range) {
    const float* m = model.m;
    const Vec3 axis[3] = {{m[0], m[1], m[2]}, {m[4], m[5], m[6]}, {m[8], m[9], m[10]}};
    const float extent[3] = {half.x, half.y, half.z};
    const Vec3 d = p - Vec3{m[12], m[13], m[14]};
    const float limit = range * 1.001f + 1e-3f;
    float len[3];
    for (int i = 0; i < 3; ++i) len[i] = axis[i].length();
    bool square = true;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) square = square && std::fabs(dot(axis[i], axis[j])) <= 1e-4f * len[i] * len[j];
    if (!square) {
        float radius = 0.0f;
        for (int i = 0; i < 3; ++i) radius += len[i] * extent[i];
        return d.length() - radius <= limit;
    }
    // Along each axis, how far the light lies past the box's face; a flat axis adds nothing.
    float beyond2 = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (len[i] <= 0.0f) continue;
        const float past = std::fabs(dot(d, axis[i])) / len[i] - len[i] * extent[i];
        if (past > 0.0f) beyond2 += past * past;
    }
    return beyond2 <= limit * limit;
}

} // namespace

bool SceneRenderer::buildLit(int maps, std::string& error) {
    Lit& l = lit_[maps];
    const std::string fragment = "#version 300 es\n#define SHADOW_MAPS " + std::to_string(maps) + "\n" + shaders::kLitFragmentBody;
    if (!l.shader.build(shaders::kLitVertex, fragment.c_str(), error)) {
        l.failed = true;
        return false;
    }
    l.locViewProj = l.shader.uniform("uViewProj");
    l.locEye = l.shader.uniform("uEye");
    l.locUnlit = l.shader.uniform("uUnlit");
    l.locUv = l.shader.uniform("uUvScale");
    l.locLightCount = l.shader.uniform("uLightCount");
    l.locLightPos = l.shader.uniform("uLightPos");
    l.locLightDir = l.shader.uniform("uLightDir");
    l.locLightColor = l.shader.uniform("uLightColor");
    l.locShadowLight = l.shader.uniform("uShadowLight");
    return true;
}

void SceneRenderer::selectLit(const RenderSettings& rs) {
    int maps = shadows_.mapsUsed(shadowLight_);
    if (!lit_[maps].shader.id() && !lit_[maps].failed) {
        std::string error;
        if (!buildLit(maps, error)) Log::line("Shadows are left out: " + error);
    }
    if (lit_[maps].failed) maps = 0;
    litMaps_ = maps;
    Lit& l = lit();
    l.shader.use();
    glUniform1i(l.shader.uniform("uTex"), 0);
    glUniform3f(l.shader.uniform("uAmbient"), rs.ambient.r, rs.ambient.g, rs.ambient.b);
    glUniform3f(l.shader.uniform("uFog"), rs.fogStart, rs.fogEnd, rs.fog ? 1.0f : 0.0f);
    glUniform3f(l.shader.uniform("uFogColor"), rs.fogColor.r, rs.fogColor.g, rs.fogColor.b);
}

bool SceneRenderer::init(std::string& error) {
    // The lit programs with shadow maps and the maps' own wait for a scene whose lamps cast
    // shadows: a software driver keeps about a megabyte per linked program.
    for (Lit& l : lit_) l.failed = false;
    if (!buildLit(0, error)) return false;
    litMaps_ = 0;
    glGenBuffers(1, &instanceVbo_);
    for (int p = 0; p < 6; ++p) {
        MeshData d = MeshBuilder::build(static_cast<Primitive>(p));
        GpuMesh& g = meshes_[p];
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.vertices.size() * sizeof(MeshVertex)), d.vertices.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.indices.size() * sizeof(std::uint16_t)),
                     d.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        for (unsigned loc = kModelLoc; loc <= kEmissionLoc; ++loc) {
            glEnableVertexAttribArray(loc);
            glVertexAttribDivisor(loc, 1);
        }
        glBindVertexArray(0);
        g.count = static_cast<int>(d.indices.size());
        halfSize_[p] = d.bounds.size * 0.5f;
    }
    return true;
}

void SceneRenderer::forgetGpu() {
    for (Lit& l : lit_) l.shader.forget();
    for (GpuMesh& g : meshes_) g = {};
    instanceVbo_ = 0;
    cache_.forgetGpu();
    shadows_.forgetGpu();
}

void SceneRenderer::releaseGpu() {
    for (Lit& l : lit_) l.shader.release();
    for (GpuMesh& g : meshes_) {
        if (g.vao) glDeleteVertexArrays(1, &g.vao);
        if (g.vbo) glDeleteBuffers(1, &g.vbo);
        if (g.ibo) glDeleteBuffers(1, &g.ibo);
        g = {};
    }
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    instanceVbo_ = 0;
    cache_.releaseGpu();
    shadows_.releaseGpu();
}

bool SceneRenderer::prepare(World& world, int width, int height, const QualityPreset& quality, bool cacheAllowed,
                            unsigned depthFormat) {
    ++frame_;
    width_ = width;
    height_ = height;
    depthFormat_ = depthFormat;
    cameras_.clear();
    renderers_.clear();
    sceneLights_.clear();
    world.forEachObject([this](GameObject* o) {
        if (o->destroyed() || !o->activeInHierarchy()) return;
        for (auto& c : o->components()) {
            if (!c->enabled()) continue;
            if (auto* cam = componentAs<Camera>(c.get()))
                cameras_.push_back(cam);
            else if (auto* mr = componentAs<MeshRenderer>(c.get()))
                renderers_.push_back(mr);
            else if (auto* l = componentAs<Light>(c.get()))
                sceneLights_.push_back(l);
        }
    });
    // By depth, ties in hierarchy order (a sort that needs no scratch memory).
    for (std::size_t i = 1; i < cameras_.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j) std::swap(cameras_[j], cameras_[j - 1]);

    items_.resize(renderers_.size());
    for (std::size_t i = 0; i < renderers_.size(); ++i) {
        const MeshRenderer* r = renderers_[i];
        Item& it = items_[i];
        it.renderer = r;
        it.model = r->transform().localToWorld();
        normalMatrix(it.model, it.normal, it.mirrored);
        const Material& m = materialOf(r);
        it.transparent = m.transparent || m.color.a < 0.999f;
        // A mesh that was away, or looks different, starts counting again.
        auto [at, fresh] = seen_.try_emplace(r);
        Seen& seen = at->second;
        std::uint64_t look = lookOf(r, it.model);
        const bool away = !fresh && seen.lastSeen + 1 != frame_;
        if (fresh || away || seen.look != look) {
            // A lamp that blinks or a handset that shakes now and then would otherwise
            // redraw the image twice a blink.
            const std::uint64_t stood = frame_ - seen.since;
            if (!fresh && !away && stood >= seen.settle())
                seen.restless = stood < seen.settle() + kBriefFrames ? std::min(seen.restless + 1, kMaxRestless) : 0;
            seen.look = look;
            seen.since = frame_;
        }
        seen.lastSeen = frame_;
        it.look = look;
        it.still = !it.transparent && frame_ - seen.since >= seen.settle();
    }
    if (frame_ % kForgetFrames == 0)
        for (auto it = seen_.begin(); it != seen_.end();)
            it = it->second.lastSeen + kForgetFrames < frame_ ? seen_.erase(it) : std::next(it);

    useCache_ = false;
    if (cameras_.empty()) return false;
    setLights(*cameras_.front(), quality);
    planShadows(quality);
    // A moving shadow may fall anywhere on the still meshes: that frame is drawn straight.
    bool movingShadow = false;
    for (int m = 0; m < shadows_.maps(); ++m) movingShadow = movingShadow || shadows_.moving(m);
    if (!cacheAllowed || movingShadow || cameras_.size() != 1 || !cameras_.front()->clearColorBuffer ||
        !cameras_.front()->wholeTarget()) {
        viewSteadyFrames_ = 0;
        return false;
    }
    // The camera, its lights and the scene's shading must hold for a frame before the still
    // image pays: a flickering lamp draws straight every frame instead of redrawing it. A
    // change after a steady spell (a lamp that blinks now and then) redraws it at once.
    std::uint64_t key = viewKey(world, *cameras_.front());
    const int steadyBefore = viewSteadyFrames_;
    viewSteadyFrames_ = key == lastViewKey_ ? viewSteadyFrames_ + 1 : 0;
    lastViewKey_ = key;
    Hash still;
    still.add(key);
    still.add(shadows_.key());
    still.add(shadowLight_);
    // What lies wholly out of the camera's sight changes no pixel of the image: the office's
    // telephone ringing while the monitor shows a room does not redraw it.
    const Camera& cam = *cameras_.front();
    const Mat4 viewProj = cam.projection(static_cast<float>(width_) / static_cast<float>(height_)) * cam.view();
    int stillCount = 0;
    for (const Item& it : items_)
        if (it.still) {
            ++stillCount;
            if (outsideView(viewProj * it.model, halfSize_[static_cast<int>(it.renderer->mesh)])) continue;
            still.add(it.renderer);
            still.add(it.look);
        }
    stillKey_ = still.h;
    useCache_ = (viewSteadyFrames_ >= 1 || steadyBefore >= kSteadySpell) && stillCount > 0;
    return useCache_;
}

std::uint64_t SceneRenderer::viewKey(World& world, const Camera& cam) const {
    const RenderSettings& rs = world.renderSettings();
    Hash h;
    h.add(width_);
    h.add(height_);
    Mat4 world2 = cam.transform().localToWorld();
    h.add(world2.m);
    h.add(cam.fieldOfView);
    h.add(cam.nearClip);
    h.add(cam.farClip);
    h.add(cam.clearColor);
    h.add(rs.ambient);
    h.add(rs.fog);
    h.add(rs.fogStart);
    h.add(rs.fogEnd);
    h.add(rs.fogColor);
    h.add(lights_);
    h.add(lightPos_);
    h.add(lightDir_);
    h.add(lightColor_);
    return h.h;
}

// Directional lights first, then those whose reach comes closest to the camera.
void SceneRenderer::setLights(const Camera& cam, const QualityPreset& quality) {
    const Vec3 eye = cam.transform().position();
    picks_.clear();
    for (const Light* l : sceneLights_) {
        float score = l->type == LightType::Directional ? -1e9f - l->intensity : distance(l->transform().position(), eye) - l->range;
        picks_.push_back({score, l});
    }
    // Ties keep the hierarchy order, as before.
    for (std::size_t i = 1; i < picks_.size(); ++i)
        for (std::size_t j = i; j > 0 && picks_[j].first < picks_[j - 1].first; --j) std::swap(picks_[j], picks_[j - 1]);
    int n = std::min<int>({static_cast<int>(picks_.size()), quality.maxLights, shaders::kMaxLights});
    std::fill(std::begin(lightPos_), std::end(lightPos_), 0.0f);
    std::fill(std::begin(lightDir_), std::end(lightDir_), 0.0f);
    std::fill(std::begin(lightColor_), std::end(lightColor_), 0.0f);
    // Of those, one whose reach lies wholly out of sight lights no pixel: it is left out, so
    // no pixel pays for it and its blinking (the office's telephone seen from a camera
    // room) leaves the still image standing.
    const PixelRect px = cam.pixelRect(width_, height_);
    const Mat4 viewProj = cam.projection(static_cast<float>(px.w) / static_cast<float>(std::max(px.h, 1))) * cam.view();
    int kept = 0;
    for (int k = 0; k < n; ++k) {
        const Light* l = picks_[static_cast<std::size_t>(k)].second;
        Vec3 p = l->transform().position(), d = l->transform().forward().normalized();
        if (l->type != LightType::Directional &&
            outsideView(viewProj * Mat4::trs(p, Quat{}, {1, 1, 1}), {l->range, l->range, l->range}))
            continue;
        const int i = kept++;
        picks_[static_cast<std::size_t>(i)] = picks_[static_cast<std::size_t>(k)];
        float kind = l->type == LightType::Directional ? 0.0f : (l->type == LightType::Point ? 1.0f : 2.0f);
        float cosHalf = std::cos(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f * kDeg2Rad);
        float* P = lightPos_ + 4 * i;
        float* D = lightDir_ + 4 * i;
        float* C = lightColor_ + 4 * i;
        P[0] = p.x, P[1] = p.y, P[2] = p.z, P[3] = kind;
        D[0] = d.x, D[1] = d.y, D[2] = d.z, D[3] = cosHalf;
        C[0] = l->color.r * l->intensity, C[1] = l->color.g * l->intensity, C[2] = l->color.b * l->intensity;
        C[3] = l->range;
    }
    lights_ = kept;
}

void SceneRenderer::findReach(const std::vector<Item*>& list) {
    for (Item* item : list) {
        Item& it = *item;
        it.reach = 0;
        if (materialOf(it.renderer).unlit) continue;  // lit by nothing: batched with any
        if (!reachOn_) {
            it.reach = static_cast<std::uint8_t>((1u << lights_) - 1);
            continue;
        }
        const Vec3 half = halfSize_[static_cast<int>(it.renderer->mesh)];
        for (int i = 0; i < lights_; ++i) {
            const float* P = lightPos_ + 4 * i;
            if (P[3] < 0.5f || mayReach(it.model, half, {P[0], P[1], P[2]}, lightColor_[4 * i + 3]))
                it.reach = static_cast<std::uint8_t>(it.reach | (1u << i));
        }
    }
}

void SceneRenderer::useReach(std::uint8_t reach) {
    Lit& l = lit();
    if (l.reach == reach) return;
    l.reach = reach;
    float pos[4 * shaders::kMaxLights] = {}, dir[4 * shaders::kMaxLights] = {}, color[4 * shaders::kMaxLights] = {};
    int slot[shaders::kMaxLights];
    int n = 0;
    for (int i = 0; i < lights_; ++i) {
        slot[i] = -1;
        if (!(reach & (1u << i))) continue;
        std::copy(lightPos_ + 4 * i, lightPos_ + 4 * i + 4, pos + 4 * n);
        std::copy(lightDir_ + 4 * i, lightDir_ + 4 * i + 4, dir + 4 * n);
        std::copy(lightColor_ + 4 * i, lightColor_ + 4 * i + 4, color + 4 * n);
        slot[i] = n++;
    }
    // A map whose light cannot reach these meshes is not looked up for them at all.
    int maps[ShadowPass::kMaxMaps];
    for (int m = 0; m < ShadowPass::kMaxMaps; ++m)
        maps[m] = shadowApplied_[m] >= 0 && shadowApplied_[m] < lights_ ? slot[shadowApplied_[m]] : -1;
    glUniform1i(l.locLightCount, n);
    glUniform4fv(l.locLightPos, shaders::kMaxLights, pos);
    glUniform4fv(l.locLightDir, shaders::kMaxLights, dir);
    glUniform4fv(l.locLightColor, shaders::kMaxLights, color);
    glUniform1iv(l.locShadowLight, ShadowPass::kMaxMaps, maps);
}

void SceneRenderer::planShadows(const QualityPreset& quality) {
    casting_.clear();
    for (const Light* l : sceneLights_)
        if (l->shadows) casting_.push_back(l);
    shadows_.plan(casting_.data(), static_cast<int>(casting_.size()), quality.shadowSize);
    for (int m = 0; m < shadows_.maps(); ++m) {
        casters_[m].clear();
        const bool moving = quality.movingShadows && shadows_.light(m)->movingShadows;
        for (Item& it : items_)
            // Elsewhere only what has settled casts: the map, and the still image under it,
            // then stand while a fan turns or a handset shakes.
            if (!it.transparent && (it.still || moving) && !materialOf(it.renderer).unlit &&
                shadows_.reaches(m, it.model, halfSize_[static_cast<int>(it.renderer->mesh)])) {
                casters_[m].push_back(&it);
                shadows_.add(m, it.look, !it.still);
            }
    }
    matchShadowsToLights();
}

void SceneRenderer::matchShadowsToLights() {
    for (int m = 0; m < ShadowPass::kMaxMaps; ++m) {
        shadowLight_[m] = -1;
        for (int i = 0; m < shadows_.maps() && i < lights_; ++i)
            if (picks_[static_cast<std::size_t>(i)].second == shadows_.light(m)) shadowLight_[m] = i;
    }
}

void SceneRenderer::drawShadowMaps() {
    for (int m = 0; m < shadows_.maps(); ++m) {
        if (!shadows_.stale(m)) continue;
        shadows_.begin(m);
        std::sort(casters_[m].begin(), casters_[m].end(), batchOrder<Item>);
        drawItems(casters_[m], false, false);
        shadows_.finish(m);
    }
}

void SceneRenderer::setViewUniforms(const Camera& cam, float aspect) {
    Vec3 eye = cam.transform().position();
    Mat4 viewProj = cam.projection(aspect) * cam.view();
    const Lit& l = lit();
    glUniformMatrix4fv(l.locViewProj, 1, GL_FALSE, viewProj.m);
    glUniform3f(l.locEye, eye.x, eye.y, eye.z);
    glUniform1i(l.locLightCount, lights_);
    glUniform4fv(l.locLightPos, shaders::kMaxLights, lightPos_);
    glUniform4fv(l.locLightDir, shaders::kMaxLights, lightDir_);
    glUniform4fv(l.locLightColor, shaders::kMaxLights, lightColor_);
}

// A camera with a viewport draws its whole view into that part of the target, and its clear
// stays inside it.
float SceneRenderer::enterViewport(const Camera& cam) {
    const PixelRect px = cam.pixelRect(width_, height_);
    glViewport(px.x, px.y, px.w, px.h);
    if (cam.wholeTarget()) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(px.x, px.y, px.w, px.h);
    }
    return static_cast<float>(px.w) / static_cast<float>(px.h);
}

void SceneRenderer::drawItems(const std::vector<Item*>& list, bool blend, bool shade) {
    if (list.empty()) return;
    if (shade) findReach(list);
    instances_.resize(list.size() * kInstanceFloats);
    float* out = instances_.data();
    for (const Item* it : list) {
        const Material& m = materialOf(it->renderer);
        std::memcpy(out, it->model.m, 16 * sizeof(float));
        std::memcpy(out + 16, it->normal, 9 * sizeof(float));
        float* c = out + 25;
        c[0] = m.color.r, c[1] = m.color.g, c[2] = m.color.b, c[3] = m.color.a;
        c[4] = m.emission.r, c[5] = m.emission.g, c[6] = m.emission.b;
        out += kInstanceFloats;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)), instances_.data(), GL_STREAM_DRAW);
    if (blend) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    // A change of reach ends a batch where it falls, so the meshes keep their order: two faces
    // at one depth must go on resolving as they did.
    auto same = [shade](const Item* a, const Item* b) { return batchKey(*a) == batchKey(*b) && (!shade || a->reach == b->reach); };
    for (std::size_t start = 0; start < list.size();) {
        std::size_t end = start + 1;
        while (end < list.size() && same(list[start], list[end])) ++end;
        const Item& first = *list[start];
        const Material& m = materialOf(first.renderer);
        const GpuMesh& g = meshes_[static_cast<int>(first.renderer->mesh)];
        glFrontFace(first.mirrored ? GL_CCW : GL_CW);
        if (shade) {
            useReach(first.reach);
            lightsGiven_ += std::popcount(static_cast<unsigned>(first.reach)) * static_cast<int>(end - start);
            glUniform1f(lit().locUnlit, m.unlit ? 1.0f : 0.0f);
            glUniform2f(lit().locUv, m.textureScale.x, m.textureScale.y);
            glBindTexture(GL_TEXTURE_2D, first.texture);
        }
        glBindVertexArray(g.vao);
        const std::size_t base = start * static_cast<std::size_t>(kInstanceStride);
        auto at = [base](int floats) { return reinterpret_cast<void*>(base + static_cast<std::size_t>(floats) * sizeof(float)); };
        for (unsigned col = 0; col < 4; ++col)
            glVertexAttribPointer(kModelLoc + col, 4, GL_FLOAT, GL_FALSE, kInstanceStride, at(static_cast<int>(4 * col)));
        for (unsigned col = 0; col < 3; ++col)
            glVertexAttribPointer(kNormalLoc + col, 3, GL_FLOAT, GL_FALSE, kInstanceStride, at(16 + static_cast<int>(3 * col)));
        glVertexAttribPointer(kColorLoc, 4, GL_FLOAT, GL_FALSE, kInstanceStride, at(25));
        glVertexAttribPointer(kEmissionLoc, 3, GL_FLOAT, GL_FALSE, kInstanceStride, at(29));
        glDrawElementsInstanced(GL_TRIANGLES, g.count, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(end - start));
        ++drawCalls_;
        start = end;
    }
    if (blend) {
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
}

void SceneRenderer::draw(World& world, unsigned target, TextureCache& textures, bool mayLeaveInImage) {
    leftInImage_ = false;
    overRect_ = {};
    drawCalls_ = 0;
    lightsGiven_ = 0;
    cachedItems_ = 0;
    drewMonitor_ = false;
    for (const Camera* cam : cameras_) drewMonitor_ = drewMonitor_ || cam->monitorPicture;
    glViewport(0, 0, width_, height_);
    if (cameras_.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    for (Item& it : items_) it.texture = textures.get(materialOf(it.renderer).mainTexture);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    drawShadowMaps();
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width_, height_);

    const RenderSettings& rs = world.renderSettings();
    enterShading();

    for (std::size_t ci = 0; ci < cameras_.size(); ++ci) {
        Camera* cam = cameras_[ci];
        const Vec3 eye = cam->transform().position();
        if (ci > 0) {
            setLights(*cam, QualityPresets::forLevel(rs.qualityLevel));
            matchShadowsToLights();
        }
        selectLit(rs);
        const float aspect = enterViewport(*cam);
        setViewUniforms(*cam, aspect);
        shadows_.apply(lit().shader, 1, shadowLight_, shadowApplied_);
        lit().reach = kAnyReach;
        const Mat4 viewProj = cam->projection(aspect) * cam->view();

        opaque_.clear();
        stillOpaque_.clear();
        movingOpaque_.clear();
        transparent_.clear();
        for (Item& it : items_) {
            // What moves elsewhere in the scene (the office's clock while the monitor shows a
            // room) would keep the frame from being the still image alone.
            if ((it.transparent || !it.still) && outsideView(viewProj * it.model, halfSize_[static_cast<int>(it.renderer->mesh)]))
                continue;
            if (it.transparent) {
                Vec3 c{it.model.m[12], it.model.m[13], it.model.m[14]};
                it.distance = distance(c, eye);
                transparent_.push_back(&it);
            } else {
                opaque_.push_back(&it);
                (it.still ? stillOpaque_ : movingOpaque_).push_back(&it);
            }
        }
        // Far to near, ties in hierarchy order.
        std::sort(transparent_.begin(), transparent_.end(), [](const Item* a, const Item* b) {
            if (a->distance != b->distance) return a->distance > b->distance;
            return a < b;
        });

        if (useCache_) {
            cache_.ensure(width_, height_, depthFormat_);
            if (!cache_.holds(stillKey_)) {
                glBindFramebuffer(GL_FRAMEBUFFER, cache_.framebuffer());
                glViewport(0, 0, width_, height_);
                glClearColor(cam->clearColor.r, cam->clearColor.g, cam->clearColor.b, 1.0f);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                std::sort(stillOpaque_.begin(), stillOpaque_.end(), batchOrder<Item>);
                drawItems(stillOpaque_, false);
                cache_.store(stillKey_);
                ++rebuilds_;
            }
            // Depth only matters to what is drawn over the image.
            const bool over = !movingOpaque_.empty() || !transparent_.empty();
            std::sort(movingOpaque_.begin(), movingOpaque_.end(), batchOrder<Item>);
            cachedItems_ = static_cast<int>(stillOpaque_.size());
            PixelRect part;
            const bool small = over && mayLeaveInImage && screenBounds(movingOpaque_, viewProj, part) &&
                               screenBounds(transparent_, viewProj, part) &&
                               part.w * part.h * kOverShareDivisor <= width_ * height_;
            leftInImage_ = mayLeaveInImage && (!over || small);
            if (small) overRect_ = part;
            if (leftInImage_)
                glBindFramebuffer(GL_FRAMEBUFFER, target);  // what comes next is drawn over the window
            else
                cache_.copyInto(target, over);
            glViewport(0, 0, width_, height_);
            if (small) break;  // drawOver draws the rest, after the look has read the image
            drawItems(movingOpaque_, false);
        } else {
            if (cam->clearColorBuffer) {
                glClearColor(cam->clearColor.r, cam->clearColor.g, cam->clearColor.b, 1.0f);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            } else {
                glClear(GL_DEPTH_BUFFER_BIT);
            }
            std::sort(opaque_.begin(), opaque_.end(), batchOrder<Item>);
            drawItems(opaque_, false);
        }
        drawItems(transparent_, true);
    }
    leaveShading();
}

void SceneRenderer::enterShading() {
    lit().shader.use();
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
}

void SceneRenderer::leaveShading() {
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width_, height_);
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

bool SceneRenderer::screenBounds(const std::vector<Item*>& list, const Mat4& viewProj, PixelRect& bounds) const {
    int x0 = bounds.x, y0 = bounds.y, x1 = bounds.x + bounds.w, y1 = bounds.y + bounds.h;
    if (bounds.w <= 0 || bounds.h <= 0) x0 = y0 = 1 << 30, x1 = y1 = -(1 << 30);
    for (const Item* it : list) {
        const Mat4 mvp = viewProj * it->model;
        const Vec3 half = halfSize_[static_cast<int>(it->renderer->mesh)];
        const float* m = mvp.m;
        for (int c = 0; c < 8; ++c) {
            const float x = c & 1 ? half.x : -half.x, y = c & 2 ? half.y : -half.y, z = c & 4 ? half.z : -half.z;
            const float cw = m[3] * x + m[7] * y + m[11] * z + m[15];
            if (cw < 1e-4f) return false;
            const float cx = (m[0] * x + m[4] * y + m[8] * z + m[12]) / cw;
            const float cy = (m[1] * x + m[5] * y + m[9] * z + m[13]) / cw;
            const float px = (cx * 0.5f + 0.5f) * static_cast<float>(width_), py = (cy * 0.5f + 0.5f) * static_cast<float>(height_);
            x0 = std::min(x0, static_cast<int>(std::floor(px)) - kOverMargin);
            y0 = std::min(y0, static_cast<int>(std::floor(py)) - kOverMargin);
            x1 = std::max(x1, static_cast<int>(std::ceil(px)) + kOverMargin);
            y1 = std::max(y1, static_cast<int>(std::ceil(py)) + kOverMargin);
        }
    }
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, width_), y1 = std::min(y1, height_);
    bounds = x1 > x0 && y1 > y0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
    return true;
}

void SceneRenderer::drawOver(unsigned target) {
    const PixelRect r = overRect_;
    if (r.w <= 0 || r.h <= 0) return;
    cache_.copyPartInto(target, r.x, r.y, r.x + r.w, r.y + r.h);
    enterShading();
    glViewport(0, 0, width_, height_);
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.w, r.h);
    shadows_.apply(lit().shader, 1, shadowLight_, shadowApplied_);
    lit().reach = kAnyReach;
    drawItems(movingOpaque_, false);
    drawItems(transparent_, true);
    leaveShading();
}

} // namespace eng
