/*
 * Runs one scene twice, each time in a World of its own that is gone before the next begins, and
 * compares the end positions with no tolerance. Anything that leaks from the first run into the
 * second would show up as a difference too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTestKit.h"
#include "engine/physics/CapsuleCollider.h"

using namespace eng;
using namespace phys_test;

namespace {

// Ten seconds of a small room: a pile of mixed bodies thrown against walls.
std::vector<Vec3> runRoom() {
    World w;
    box(w, "floor", {0, -0.5f, 0}, {20, 1, 20});
    box(w, "wallN", {0, 2, 10}, {20, 4, 1});
    box(w, "wallE", {10, 2, 0}, {1, 4, 20});
    std::vector<GameObject*> bodies;
    for (int i = 0; i < 20; ++i) {
        GameObject* o = w.create("b" + std::to_string(i));
        // Five bodies to a row, rows one metre apart in height: body 7 starts at (0, 2, 1),
        // because 7 % 5 - 2 = 0, 1 + 7 / 5 = 2 in whole numbers and 7 % 3 = 1.
        o->transform.localPosition = {float(i % 5) - 2.0f, 1.0f + float(i / 5), float(i % 3)};
        if (i % 3 == 0)
            o->AddComponent<SphereCollider>()->radius = 0.3f;
        else if (i % 3 == 1)
            o->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        else
            o->AddComponent<CapsuleCollider>()->radius = 0.2f;
        auto* rb = o->AddComponent<Rigidbody>();
        rb->mass = 1.0f + float(i) * 0.1f;
        // Acts for one fixed step of 0.02 s: body 0, with mass 1, leaves at 300 * 0.02 = 6 m/s
        // along z.
        rb->AddForce({float(i) * 20.0f, 50.0f, 300.0f}, ForceMode::Force);
        bodies.push_back(o);
    }
    for (int f = 0; f < 600; ++f) w.step(1.0 / 60.0);
    std::vector<Vec3> out;
    for (GameObject* o : bodies) out.push_back(o->transform.position());
    return out;
}

TEST(DeterminismTest, SameSceneGivesIdenticalPositionsAfterTenSeconds) {
    std::vector<Vec3> a = runRoom();
    std::vector<Vec3> b = runRoom();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i], b[i]) << "body " << i;
    }
    // They did move: the comparison is not between two piles at rest where they began.
    EXPECT_GT(a[0].z, 3.0f);
}

} // namespace
