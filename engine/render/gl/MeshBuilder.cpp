/*
 * Makes the vertices, indices and bounds of one primitive shape. The helpers append to a shared
 * MeshData and number their indices from the vertex count they find there, so several pieces can
 * be joined in one mesh, as the cylinder's side and two caps are. They pay no heed to which way a
 * triangle turns. The build therefore ends with orient, which needs the finished vertices with
 * outward normals to turn the triangles and measure the bounds.
 */
#include "engine/render/gl/MeshBuilder.h"

#include <cmath>
#include <utility>

namespace eng {

namespace {

constexpr int kSegments = 24;

// The corners run origin, +u, +u+v, +v, and the two triangles share the diagonal from the first to
// the third. With 4 vertices already present the indices are 4, 5, 6 and 4, 6, 7. They are 16 bits
// wide, so a mesh must stay within 65536 vertices.
void quad(MeshData& m, Vec3 origin, Vec3 u, Vec3 v, Vec3 normal) {
    auto base = static_cast<std::uint16_t>(m.vertices.size());
    m.vertices.push_back({origin, normal, {0, 0}});
    m.vertices.push_back({origin + u, normal, {1, 0}});
    m.vertices.push_back({origin + u + v, normal, {1, 1}});
    m.vertices.push_back({origin + v, normal, {0, 1}});
    for (std::uint16_t i : {0, 1, 2, 0, 2, 3}) m.indices.push_back(static_cast<std::uint16_t>(base + i));
}

// Rings of a surface of revolution around y: radius and height per ring, normals given.
void lathe(MeshData& m, const std::vector<std::pair<Vec2, Vec2>>& profile) {
    // profile: (radius, y) and (normal radial, normal y) per ring
    auto base = static_cast<std::uint16_t>(m.vertices.size());
    // The texture's v is divided by rings - 1, so a profile needs at least two rings.
    int rings = static_cast<int>(profile.size());
    for (int r = 0; r < rings; ++r) {
        // One vertex more than there are segments: the last lies where the first does but has u =
        // 1 instead of 0, so the texture doesn't run backwards across the seam.
        for (int s = 0; s <= kSegments; ++s) {
            float a = static_cast<float>(s) / kSegments * 2.0f * kPi;
            float c = std::cos(a), sn = std::sin(a);
            auto [p, n] = profile[static_cast<std::size_t>(r)];
            m.vertices.push_back({{p.x * c, p.y, p.x * sn},
                                  Vec3{n.x * c, n.y, n.x * sn}.normalized(),
                                  {static_cast<float>(s) / kSegments, static_cast<float>(r) / static_cast<float>(rings - 1)}});
        }
    }
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // A ring holds 25 vertices, so the first cell from base 0 has i0 = 0, i1 = 1, j0 = 25
            // and j1 = 26.
            auto i0 = static_cast<std::uint16_t>(base + r * (kSegments + 1) + s);
            auto i1 = static_cast<std::uint16_t>(i0 + 1);
            auto j0 = static_cast<std::uint16_t>(i0 + kSegments + 1);
            auto j1 = static_cast<std::uint16_t>(j0 + 1);
            for (std::uint16_t i : {i0, i1, j1, i0, j1, j0}) m.indices.push_back(i);
        }
}

// The rim gets its own vertices, although the side has some at the same places, because the
// normals here point along y and not outwards. A cap adds 26 vertices: the centre and 25 on the
// rim.
void cap(MeshData& m, float y, float radius, float ny) {
    auto centre = static_cast<std::uint16_t>(m.vertices.size());
    m.vertices.push_back({{0, y, 0}, {0, ny, 0}, {0.5f, 0.5f}});
    for (int s = 0; s <= kSegments; ++s) {
        float a = static_cast<float>(s) / kSegments * 2.0f * kPi;
        m.vertices.push_back({{radius * std::cos(a), y, radius * std::sin(a)},
                              {0, ny, 0},
                              {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    for (int s = 0; s < kSegments; ++s) {
        m.indices.push_back(centre);
        m.indices.push_back(static_cast<std::uint16_t>(centre + 1 + s));
        m.indices.push_back(static_cast<std::uint16_t>(centre + 2 + s));
    }
}

// Both halves are listed from low y to high, so a bottom followed by a top forms one rising
// profile for lathe.
void hemisphereRings(std::vector<std::pair<Vec2, Vec2>>& prof, float centreY, float radius, bool top) {
    const int stacks = 8;
    for (int i = 0; i <= stacks; ++i) {
        float t = static_cast<float>(i) / stacks;
        // bottom: from the pole up to the equator; top: from the equator up to the pole
        float phi = top ? t * 0.5f * kPi : -0.5f * kPi + t * 0.5f * kPi;
        float r = std::cos(phi), y = std::sin(phi);
        prof.push_back({{radius * r, centreY + radius * y}, {r, y}});
    }
}

} // namespace

void MeshBuilder::orient(MeshData& m) {
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const MeshVertex& a = m.vertices[m.indices[t]];
        const MeshVertex& b = m.vertices[m.indices[t + 1]];
        const MeshVertex& c = m.vertices[m.indices[t + 2]];
        Vec3 n = a.normal + b.normal + c.normal;
        // Swapping two corners turns the triangle round without touching its vertices. The first
        // triangle of the cylinder's side, 0, 1, 26, faces the axis, against its normals, and
        // becomes 0, 26, 1.
        if (dot(cross(b.position - a.position, c.position - a.position), n) < 0) std::swap(m.indices[t + 1], m.indices[t + 2]);
    }
    // The limits start inside out so that the first vertex replaces them both; this holds for
    // coordinates within 1e9 of zero.
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (auto& v : m.vertices) {
        lo = {std::fmin(lo.x, v.position.x), std::fmin(lo.y, v.position.y), std::fmin(lo.z, v.position.z)};
        hi = {std::fmax(hi.x, v.position.x), std::fmax(hi.y, v.position.y), std::fmax(hi.z, v.position.z)};
    }
    // The midpoint and the full extent, not half of it: the box gives 0, 0, 0 and 1, 1, 1.
    m.bounds = {(lo + hi) * 0.5f, hi - lo};
}

MeshData MeshBuilder::build(Primitive p) {
    MeshData m;
    switch (p) {
    case Primitive::Box: {
        const float h = 0.5f;
        // Faces share no vertices, since a corner needs a different normal on each of its three
        // faces: 24 vertices in all. The four upright faces take v along +y, so a texture stands
        // upright on them.
        quad(m, {h, -h, -h}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0});
        quad(m, {-h, -h, h}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0});
        quad(m, {-h, h, -h}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
        quad(m, {-h, -h, h}, {1, 0, 0}, {0, 0, -1}, {0, -1, 0});
        quad(m, {-h, -h, h}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
        quad(m, {h, -h, -h}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1});
        break;
    }
    case Primitive::Sphere: {
        std::vector<std::pair<Vec2, Vec2>> prof;
        const int stacks = 16;
        for (int i = 0; i <= stacks; ++i) {
            float phi = -0.5f * kPi + kPi * static_cast<float>(i) / stacks;
            prof.push_back({{0.5f * std::cos(phi), 0.5f * std::sin(phi)}, {std::cos(phi), std::sin(phi)}});
        }
        lathe(m, prof);
        break;
    }
    case Primitive::Cylinder:
        lathe(m, {{{0.5f, -1.0f}, {1, 0}}, {{0.5f, 1.0f}, {1, 0}}});
        cap(m, 1.0f, 0.5f, 1.0f);
        cap(m, -1.0f, 0.5f, -1.0f);
        break;
    case Primitive::Capsule: {
        std::vector<std::pair<Vec2, Vec2>> prof;
        // The bottom half ends at radius 0.5, y = -0.5 and the top half starts at radius 0.5, y =
        // 0.5. The strip lathe lays between these two rings is the capsule's straight side.
        hemisphereRings(prof, -0.5f, 0.5f, false);
        hemisphereRings(prof, 0.5f, 0.5f, true);
        lathe(m, prof);
        break;
    }
    case Primitive::Plane:
        quad(m, {-5, 0, -5}, {10, 0, 0}, {0, 0, 10}, {0, 1, 0});
        for (auto& v : m.vertices) v.uv = {v.position.x / 10 + 0.5f, v.position.z / 10 + 0.5f};
        break;
    case Primitive::Quad:
        quad(m, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
        break;
    }
    orient(m);
    return m;
}

} // namespace eng
