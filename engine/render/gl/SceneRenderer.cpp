#include "engine/render/gl/SceneRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/MeshBuilder.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextureCache.h"

namespace eng {

namespace {

struct Item {
    Mat4 model;
    float normal[9];
    bool mirrored;
    const MeshRenderer* renderer;
    float distance;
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

struct LightPick {
    const Light* light;
    float score;
};

} // namespace

bool SceneRenderer::init(std::string& error) {
    if (!lit_.build(shaders::kLitVertex, shaders::kLitFragment, error)) return false;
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
        glBindVertexArray(0);
        g.count = static_cast<int>(d.indices.size());
    }
    return true;
}

void SceneRenderer::forgetGpu() {
    lit_.forget();
    for (GpuMesh& g : meshes_) g = {};
}

void SceneRenderer::releaseGpu() {
    lit_.release();
    for (GpuMesh& g : meshes_) {
        if (g.vao) glDeleteVertexArrays(1, &g.vao);
        if (g.vbo) glDeleteBuffers(1, &g.vbo);
        if (g.ibo) glDeleteBuffers(1, &g.ibo);
        g = {};
    }
}

void SceneRenderer::draw(World& world, int width, int height, const QualityPreset& quality, TextureCache& textures) {
    drawCalls_ = 0;
    lights_ = 0;
    glViewport(0, 0, width, height);

    std::vector<Camera*> cameras;
    std::vector<const MeshRenderer*> renderers;
    std::vector<const Light*> lights;
    world.forEachObject([&](GameObject* o) {
        if (o->destroyed() || !o->activeInHierarchy()) return;
        for (auto& c : o->components()) {
            if (!c->enabled()) continue;
            if (auto* cam = dynamic_cast<Camera*>(c.get()))
                cameras.push_back(cam);
            else if (auto* mr = dynamic_cast<MeshRenderer*>(c.get()))
                renderers.push_back(mr);
            else if (auto* l = dynamic_cast<Light*>(c.get()))
                lights.push_back(l);
        }
    });
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

    if (cameras.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }

    const RenderSettings& rs = world.renderSettings();
    std::vector<Item> items;
    items.reserve(renderers.size());
    for (const MeshRenderer* r : renderers) {
        Item it{};
        it.model = r->transform().localToWorld();
        normalMatrix(it.model, it.normal, it.mirrored);
        it.renderer = r;
        items.push_back(it);
    }

    lit_.use();
    glUniform1i(lit_.uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glUniform3f(lit_.uniform("uAmbient"), rs.ambient.r, rs.ambient.g, rs.ambient.b);
    glUniform3f(lit_.uniform("uFog"), rs.fogStart, rs.fogEnd, rs.fog ? 1.0f : 0.0f);
    glUniform3f(lit_.uniform("uFogColor"), rs.fogColor.r, rs.fogColor.g, rs.fogColor.b);
    const int locModel = lit_.uniform("uModel"), locNormal = lit_.uniform("uNormalMat");
    const int locColor = lit_.uniform("uColor"), locEmission = lit_.uniform("uEmission");
    const int locUnlit = lit_.uniform("uUnlit"), locUv = lit_.uniform("uUvScale");

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    for (Camera* cam : cameras) {
        Vec3 eye = cam->transform().position();
        if (cam->clearColorBuffer) {
            glClearColor(cam->clearColor.r, cam->clearColor.g, cam->clearColor.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        Mat4 viewProj = cam->projection(aspect) * cam->view();
        glUniformMatrix4fv(lit_.uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
        glUniform3f(lit_.uniform("uEye"), eye.x, eye.y, eye.z);

        // Directional lights first, then those whose reach comes closest to the camera.
        std::vector<LightPick> picks;
        for (const Light* l : lights) {
            float score = l->type == LightType::Directional ? -1e9f - l->intensity
                                                            : distance(l->transform().position(), eye) - l->range;
            picks.push_back({l, score});
        }
        std::stable_sort(picks.begin(), picks.end(), [](const LightPick& a, const LightPick& b) { return a.score < b.score; });
        int n = std::min<int>({static_cast<int>(picks.size()), quality.maxLights, shaders::kMaxLights});
        float pos[4 * shaders::kMaxLights] = {}, dir[4 * shaders::kMaxLights] = {}, col[4 * shaders::kMaxLights] = {};
        for (int i = 0; i < n; ++i) {
            const Light* l = picks[static_cast<std::size_t>(i)].light;
            Vec3 p = l->transform().position(), d = l->transform().forward().normalized();
            float kind = l->type == LightType::Directional ? 0.0f : (l->type == LightType::Point ? 1.0f : 2.0f);
            float cosHalf = std::cos(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f * kDeg2Rad);
            float* P = pos + 4 * i;
            float* D = dir + 4 * i;
            float* C = col + 4 * i;
            P[0] = p.x, P[1] = p.y, P[2] = p.z, P[3] = kind;
            D[0] = d.x, D[1] = d.y, D[2] = d.z, D[3] = cosHalf;
            C[0] = l->color.r * l->intensity, C[1] = l->color.g * l->intensity, C[2] = l->color.b * l->intensity;
            C[3] = l->range;
        }
        lights_ = n;
        glUniform1i(lit_.uniform("uLightCount"), n);
        glUniform4fv(lit_.uniform("uLightPos"), shaders::kMaxLights, pos);
        glUniform4fv(lit_.uniform("uLightDir"), shaders::kMaxLights, dir);
        glUniform4fv(lit_.uniform("uLightColor"), shaders::kMaxLights, col);

        std::vector<Item*> opaque, transparent;
        for (Item& it : items) {
            const Material* m = it.renderer->material.get();
            if (m && (m->transparent || m->color.a < 0.999f)) {
                Vec3 c{it.model.m[12], it.model.m[13], it.model.m[14]};
                it.distance = distance(c, eye);
                transparent.push_back(&it);
            } else {
                opaque.push_back(&it);
            }
        }
        std::stable_sort(transparent.begin(), transparent.end(), [](Item* a, Item* b) { return a->distance > b->distance; });

        auto drawItem = [&](const Item& it) {
            static const Material fallback;
            const Material& m = it.renderer->material ? *it.renderer->material : fallback;
            const GpuMesh& g = meshes_[static_cast<int>(it.renderer->mesh)];
            glFrontFace(it.mirrored ? GL_CCW : GL_CW);
            glUniformMatrix4fv(locModel, 1, GL_FALSE, it.model.m);
            glUniformMatrix3fv(locNormal, 1, GL_FALSE, it.normal);
            glUniform4f(locColor, m.color.r, m.color.g, m.color.b, m.color.a);
            glUniform3f(locEmission, m.emission.r, m.emission.g, m.emission.b);
            glUniform1f(locUnlit, m.unlit ? 1.0f : 0.0f);
            glUniform2f(locUv, m.textureScale.x, m.textureScale.y);
            glBindTexture(GL_TEXTURE_2D, textures.get(m.mainTexture));
            glBindVertexArray(g.vao);
            glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_SHORT, nullptr);
            ++drawCalls_;
        };
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        for (Item* it : opaque) drawItem(*it);
        if (!transparent.empty()) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            for (Item* it : transparent) drawItem(*it);
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
        }
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

} // namespace eng
