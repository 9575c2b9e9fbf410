// Each mesh is drawn with only the lights whose range reaches its box: the picture must be
// the very one drawn with every light on every mesh, while the draws are given fewer lights.
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/window/DrawTest.h"

using namespace eng;

namespace {

class LightReach : public testsupport::DrawTest {
protected:
    GameObject* slab(Vec3 at, Vec3 size, Quat turn = {}, GameObject* parent = nullptr) {
        GameObject* o = world->create("slab", parent);
        o->transform.localPosition = at;
        o->transform.localRotation = turn;
        o->transform.localScale = size;
        auto* mr = o->AddComponent<MeshRenderer>();
        mr->material = std::make_shared<Material>();
        mr->material->color = {0.8f, 0.75f, 0.7f};
        return o;
    }
    Light* lamp(LightType type, Vec3 at, float range, bool shadows = false) {
        GameObject* o = world->create("lamp");
        o->transform.localPosition = at;
        o->transform.localRotation = Quat::euler(90, 0, 0);  // a spot looks straight down
        auto* l = o->AddComponent<Light>();
        l->type = type;
        l->range = range;
        l->intensity = 1.4f;
        l->spotAngle = 120;
        l->shadows = shadows;
        return l;
    }
};

TEST_F(LightReach, LeavesOutOnlyLightsThatAddNothing) {
    GameObject* cam = camera({0.0f, 0.0f, 0.0f});
    cam->transform.localPosition = {0, 6, -9};
    cam->transform.localRotation = Quat::euler(32, 0, 0);
    world->renderSettings().ambient = {0.03f, 0.03f, 0.03f};
    slab({0, -0.05f, 0}, {16, 0.1f, 16});                   // the floor, reached by all of them
    slab({0, 1, 2}, {8, 2, 0.2f});                          // a long thin wall
    slab({0, 0.01f, -1}, {1.6f, 0.02f, 1.6f});              // a mat under a shelf, in its shadow
    slab({0, 0.8f, -1}, {0.5f, 0.05f, 0.5f});
    slab({-3, 0.6f, -5}, {1.2f, 1.2f, 1.2f}, Quat::euler(0, 45, 0));  // turned on its corner
    // Under a parent turned and stretched the box is sheared: its axes are not square.
    GameObject* stretched = world->create("stretched");
    stretched->transform.localPosition = {3, 0.8f, -5};
    stretched->transform.localRotation = Quat::euler(0, 30, 0);
    stretched->transform.localScale = {2, 1, 1};
    slab({}, {0.8f, 0.8f, 0.8f}, Quat::euler(0, 45, 20), stretched);
    // Lights are given nearest reach first, so the shelf's spot is the third: the mat, which
    // only it reaches, has it first in its own list.
    lamp(LightType::Point, {-1.8f, 0.6f, -5}, 1.0f);                    // just beyond the turned box's corner
    lamp(LightType::Point, {4.39f, 0.8f, -5.8f}, 0.9f);                 // along the stretched axis
    lamp(LightType::Spot, {0, 1.5f, -1}, 2.5f, true);
    lamp(LightType::Point, {-5.5f, 1, 1.2f}, 2.5f);                     // the wall's far end, not its middle

    device->renderer().setViewCache(false);
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(frame());  // what has settled casts shadows
    testsupport::Frame reached = grab();
    const int given = device->renderer().lastLightsGiven();
    device->renderer().setLightReach(false);
    testsupport::Frame all = grab();
    const int everyLight = device->renderer().lastLightsGiven();
    device->renderer().setLightReach(true);

    ASSERT_EQ(device->renderer().lastLightCount(), 4);
    EXPECT_LT(given, everyLight);
    int lit = 0, differ = 0;
    for (std::size_t i = 0; i + 3 < all.raw().size(); i += 4) {
        lit += all.raw()[i] > 40;
        for (std::size_t k = 0; k < 3; ++k) differ += all.raw()[i + k] != reached.raw()[i + k];
    }
    EXPECT_GT(lit, 1000) << "the lamps light the scene";
    EXPECT_EQ(differ, 0);
}

} // namespace
