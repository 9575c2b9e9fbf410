/*
 * Builds each primitive on the CPU, with no window needed, and checks its size, index list,
 * winding and normals. One parameterised test runs the same checks on every listed shape; a
 * separate one pins the direction the two flat shapes face.
 */
#include <gtest/gtest.h>

#include "engine/render/gl/MeshBuilder.h"
#include "tests/support/CaseName.h"

using namespace eng;

namespace {

using testing_support::PrintTo;

struct Shape {
    const char* name;
    Primitive primitive;
    // The expected extent of the mesh's bounds; a flat shape has 0 along its normal.
    Vec3 size;
};

class WindowEveryPrimitive : public ::testing::TestWithParam<Shape> {};

TEST_P(WindowEveryPrimitive, HasItsUnitSizeAndFacesOutward) {
    const Shape& s = GetParam();
    MeshData m = MeshBuilder::build(s.primitive);
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    EXPECT_NEAR(m.bounds.size.x, s.size.x, 1e-4);
    EXPECT_NEAR(m.bounds.size.y, s.size.y, 1e-4);
    EXPECT_NEAR(m.bounds.size.z, s.size.z, 1e-4);
    EXPECT_NEAR(m.bounds.center.length(), 0.0f, 1e-4);
    // Checked before the loop below, which uses the indices on the vertex vector without any
    // bounds check.
    for (std::uint16_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const MeshVertex& a = m.vertices[m.indices[t]];
        const MeshVertex& b = m.vertices[m.indices[t + 1]];
        const MeshVertex& c = m.vertices[m.indices[t + 2]];
        // The winding must agree with the stored normal. For corners (0,0,0), (0,0,1), (1,0,0) the
        // product is (0,1,0), so that triangle faces up.
        Vec3 face = cross(b.position - a.position, c.position - a.position);
        // The product's length is twice the triangle's area; near zero its direction means
        // nothing, so the remaining checks are skipped too.
        if (face.length() < 1e-7f) continue;  // slivers at the poles
        EXPECT_GT(dot(face, a.normal), 0) << "triangle " << t / 3 << " turns inward";
        // Convex shapes: the normal points away from the middle.
        if (s.primitive != Primitive::Plane && s.primitive != Primitive::Quad) {
            // Relies on the shape being centred on the origin, as checked above; the small
            // negative margin allows for rounding.
            EXPECT_GE(dot(a.normal, a.position), -1e-4) << "normal " << t / 3;
        }
        EXPECT_NEAR(a.normal.length(), 1.0f, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Meshes, WindowEveryPrimitive,
                         ::testing::Values(Shape{"Box", Primitive::Box, {1, 1, 1}}, Shape{"Sphere", Primitive::Sphere, {1, 1, 1}},
                                           Shape{"Cylinder", Primitive::Cylinder, {1, 2, 1}},
                                           Shape{"Capsule", Primitive::Capsule, {1, 2, 1}},
                                           Shape{"Plane", Primitive::Plane, {10, 0, 10}}, Shape{"Quad", Primitive::Quad, {1, 1, 0}}),
                         testing_support::ByName{});

TEST(WindowMeshBuilder, QuadFacesTheDefaultCameraAndPlaneFacesUp) {
    EXPECT_EQ(MeshBuilder::build(Primitive::Quad).vertices[0].normal, (Vec3{0, 0, -1}));
    EXPECT_EQ(MeshBuilder::build(Primitive::Plane).vertices[0].normal, (Vec3{0, 1, 0}));
}

} // namespace
