// A camera's viewport: where on the target its picture goes, and the screen points and rays
// through it that picking relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {

using eng::Camera;
using eng::PixelRect;
using eng::Viewport;

// Checks how a camera's normalised viewport becomes a pixel rectangle, and that projecting points
// and casting rays both respect that rectangle. The table-driven half feeds viewports, including
// unusable ones, to a camera and compares whole pixels. The fixture half puts a moved and turned
// camera behind a small off-centre viewport and compares WorldToScreenPoint with ScreenPointToRay,
// so a mistake in place, scale or aspect shows up as a disagreement between them.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct ViewportCase {
    const char* name;
    Viewport viewport;
    PixelRect expected;  // on a 1280x720 target
    // Also true for a viewport that cannot be used, since such a camera falls back to the full
    // target.
    bool whole;
};

class CameraViewportPixels : public ::testing::TestWithParam<ViewportCase> {};

TEST_P(CameraViewportPixels, LandsInsideTheTarget) {
    const ViewportCase& c = GetParam();
    eng::World world;
    Camera* cam = world.create("cam")->AddComponent<Camera>();
    cam->viewport = c.viewport;
    EXPECT_EQ(cam->pixelRect(1280, 720), c.expected);
    EXPECT_EQ(cam->wholeTarget(), c.whole);
}

INSTANTIATE_TEST_SUITE_P(
    Viewports, CameraViewportPixels,
    ::testing::Values(ViewportCase{"Whole", {}, {0, 0, 1280, 720}, true},
                      ViewportCase{"UpperRightQuarter", {0.5f, 0.5f, 0.5f, 0.5f}, {640, 360, 640, 360}, false},
                      ViewportCase{"OffCentre", {1.0f / 6, 0.1f, 2.0f / 3, 2.0f / 3}, {213, 72, 854, 480}, false},
                      ViewportCase{"PartlyOffTheTarget", {0.75f, -0.25f, 0.5f, 0.5f}, {960, 0, 320, 180}, false},
                      ViewportCase{"WhollyOffTheTarget", {2.0f, 2.0f, 0.5f, 0.5f}, {1279, 719, 1, 1}, false},
                      ViewportCase{"NotANumber", {kNaN, 0.0f, 0.5f, 0.5f}, {0, 0, 1280, 720}, true},
                      ViewportCase{"Empty", {0.2f, 0.2f, 0.0f, 0.5f}, {0, 0, 1280, 720}, true},
                      ViewportCase{"Reversed", {0.8f, 0.2f, -0.5f, 0.5f}, {0, 0, 1280, 720}, true}),
    [](const auto& i) { return std::string(i.param.name); });

class CameraViewportPoints : public ::testing::Test {
protected:
    eng::World world;
    Camera* cam = nullptr;

    void SetUp() override {
        world.setScreenSize(1280, 720);
        eng::GameObject* o = world.create("cam");
        o->transform.localPosition = {1, 2, -3};
        o->transform.localRotation = eng::Quat::euler(10, 25, 0);
        cam = o->AddComponent<Camera>();
        // Square, so the aspect differs from the screen's as well as the place.
        cam->viewport = {0.6f, 0.2f, 0.3f, 0.3f * 16.0f / 9.0f};
    }
};

TEST_F(CameraViewportPoints, TheViewportsCentreLooksStraightAhead) {
    // The size must match the one given to setScreenSize. The rectangle is 384 by 384 at (768,
    // 144), so its centre is (960, 336), well away from the screen's own centre at (640, 360).
    const PixelRect px = cam->pixelRect(1280, 720);
    const eng::Vec2 centre{static_cast<float>(px.x) + 0.5f * static_cast<float>(px.w),
                           static_cast<float>(px.y) + 0.5f * static_cast<float>(px.h)};
    const eng::Vec3 along = cam->ScreenPointToRay(centre).direction;
    const eng::Vec3 forward = cam->transform().forward().normalized();
    EXPECT_NEAR(eng::dot(along, forward), 1.0f, 1e-4f);
    const eng::Vec3 ahead = cam->WorldToScreenPoint(cam->transform().position() + forward * 5.0f);
    EXPECT_NEAR(ahead.x, centre.x, 0.01f);
    EXPECT_NEAR(ahead.y, centre.y, 0.01f);
}

TEST_F(CameraViewportPoints, APointAndTheRayThroughItsScreenPointAgree) {
    for (eng::Vec3 p : {eng::Vec3{1.5f, 2.2f, 3.0f}, eng::Vec3{4.0f, 1.0f, 6.0f}, eng::Vec3{2.0f, 3.5f, 1.0f}}) {
        const eng::Vec3 s = cam->WorldToScreenPoint(p);
        // The comparison is only meant for points that project with a positive z, so a point
        // failing this ends the test.
        ASSERT_GT(s.z, 0.0f);
        const eng::Ray ray = cam->ScreenPointToRay({s.x, s.y});
        const eng::Vec3 to = p - ray.origin;
        // Removing the part of the offset that lies along the ray leaves the perpendicular
        // distance. This relies on the ray's direction having unit length.
        const float off = (to - ray.direction * eng::dot(to, ray.direction)).length();
        EXPECT_LT(off, 1e-3f) << "the ray misses the point it came from";
    }
}

TEST_F(CameraViewportPoints, TheViewportsEdgesAreTheFieldOfViewsEdges) {
    const PixelRect px = cam->pixelRect(1280, 720);
    const float midX = static_cast<float>(px.x) + 0.5f * static_cast<float>(px.w);
    const eng::Vec3 top = cam->ScreenPointToRay({midX, static_cast<float>(px.y + px.h)}).direction;
    const eng::Vec3 bottom = cam->ScreenPointToRay({midX, static_cast<float>(px.y)}).direction;
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN,
    // hence the clamp. Dividing by kDeg2Rad turns the radians into degrees. The rays differ only
    // in screen y, so the angle is the vertical field of view.
    const float angle = std::acos(std::clamp(eng::dot(top, bottom), -1.0f, 1.0f)) / eng::kDeg2Rad;
    EXPECT_NEAR(angle, cam->fieldOfView, 0.1f);
}

} // namespace
