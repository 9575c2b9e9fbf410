#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

// Interleaved position, normal, texture coordinate.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    Bounds bounds;
};

// The engine's primitive shapes at unit size: box 1x1x1, sphere of diameter 1, cylinder and
// capsule 2 high and 1 across, plane 10x10 facing up, quad 1x1 facing -z. Triangles turn
// so that cross(b - a, c - a) points out of the surface.
class MeshBuilder {
public:
    static MeshData build(Primitive primitive);

private:
    static void orient(MeshData& mesh);
};

} // namespace eng
