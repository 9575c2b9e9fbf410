#pragma once
#include <string>

#include "engine/render/gl/QualityPresets.h"
#include "engine/render/gl/ShaderProgram.h"

namespace eng {

class World;
class TextureCache;

// The 3D view: every enabled camera in order of depth, primitive meshes with their
// materials, the nearest lights the quality level allows, and fog.
class SceneRenderer {
public:
    bool init(std::string& error);
    void forgetGpu();
    void releaseGpu();
    // Into the bound framebuffer of this size.
    void draw(World& world, int width, int height, const QualityPreset& quality, TextureCache& textures);
    int lastDrawCalls() const { return drawCalls_; }
    int lastLightCount() const { return lights_; }

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int count = 0;
    };
    ShaderProgram lit_;
    GpuMesh meshes_[6];
    int drawCalls_ = 0;
    int lights_ = 0;
};

} // namespace eng
