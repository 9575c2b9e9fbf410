/*
 * Builds a small level out of meshes, has LevelColliders add the colliders and then tests the
 * result with rays and a dropped ball. The rays are shot before any step, so the new colliders
 * have to be visible to queries at once.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "engine/physics/LevelColliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

using namespace eng;
using namespace phys_test;

namespace {

// Position and scale are local to the parent; the level object is left at its defaults, so here
// they are world values too.
GameObject* mesh(World& w, const std::string& name, Primitive p, Vec3 pos, Vec3 scale, GameObject* parent = nullptr) {
    GameObject* o = w.create(name, parent);
    o->transform.localPosition = pos;
    o->transform.localScale = scale;
    o->AddComponent<MeshRenderer>()->mesh = p;
    return o;
}

TEST(LevelCollidersTest, BoxesAndPlanesBecomeSolidGround) {
    World w;
    GameObject* level = w.create("level");
    mesh(w, "ground", Primitive::Plane, {0, 0, 0}, {20, 1, 20}, level);
    mesh(w, "crate", Primitive::Box, {3, 1, 0}, {2, 2, 2}, level);
    mesh(w, "lamp", Primitive::Sphere, {-3, 1, 0}, {1, 1, 1}, level);
    // Two of the three meshes count: the sphere is passed over.
    EXPECT_EQ(LevelColliders::build(level), 2);
    EXPECT_EQ(LevelColliders::build(level), 0);  // nothing is given a second collider

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);  // the plane's surface is the top of its slab
    ASSERT_TRUE(Physics::Raycast({{3, 5, 0}, {0, -1, 0}}, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    // This ray goes straight down through the lamp and must reach the ground beneath it.
    ASSERT_TRUE(Physics::Raycast({{-3, 5, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.gameObject->name, "ground");

    // A ball dropped on the plane comes to rest on it.
    GameObject* b = ball(w, "ball", {0, 2, 0}, 0.5f);
    steps(w, 150);
    EXPECT_NEAR(b->transform.position().y, 0.5f, 0.05f);
}

} // namespace
