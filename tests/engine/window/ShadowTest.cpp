// Shadows: a casting light darkens the floor under a box and nothing else, only at the
// levels that allow them; a steady frame redraws no shadow, and a box moved casts again
// once it has settled.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/engine/window/DrawTest.h"

using namespace eng;

namespace {

constexpr Vec3 kUnderTheBox{0.0f, 0.0f, -0.2f};
constexpr Vec3 kBesideIt{1.5f, 0.0f, -0.2f};

class Shadows : public testsupport::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        if (IsSkipped()) return;
        cam = camera({0.0f, 0.0f, 0.0f});
        cam->transform.localPosition = {0, 3, -5};
        cam->transform.localRotation = Quat::euler(30, 0, 0);
        block({0, -0.05f, 0}, {8, 0.1f, 8});
        caster = block({0, 1.2f, 0}, {0.6f, 0.6f, 0.6f});
        GameObject* l = world->create("lamp");
        l->transform.localPosition = {0, 3, 0};
        l->transform.localRotation = Quat::euler(90, 0, 0);  // straight down
        lamp = l->AddComponent<Light>();
        lamp->type = LightType::Spot;
        lamp->spotAngle = 100;
        lamp->range = 8;
        lamp->intensity = 1.5f;
        lamp->shadows = true;
        world->renderSettings().ambient = {0.02f, 0.02f, 0.02f};
    }
    GameObject* block(Vec3 at, Vec3 size) {
        GameObject* o = world->create("block");
        o->transform.localPosition = at;
        o->transform.localScale = size;
        auto* mr = o->AddComponent<MeshRenderer>();
        mr->material = std::make_shared<Material>();
        mr->material->color = {0.7f, 0.7f, 0.7f};
        return o;
    }
    int brightness(const testsupport::Frame& f, Vec3 at) const {
        Vec3 s = cam->GetComponent<Camera>()->WorldToScreenPoint(at);
        return f.at(static_cast<int>(s.x), static_cast<int>(s.y)).brightness();
    }
    // Long enough for a box that moved soon after it had settled, which waits longer.
    testsupport::Frame settled() {
        for (int i = 0; i < 40; ++i) EXPECT_TRUE(frame());
        return grab();
    }

public:
    GameObject* cam = nullptr;
    GameObject* caster = nullptr;
    Light* lamp = nullptr;
};

TEST_F(Shadows, TheFloorUnderTheBoxIsDarkOnlyWhereShadowsAreCast) {
    struct Case {
        const char* what;
        LightType type;
        bool casts;
        int level;
        bool shadowed;
    } cases[] = {
        {"a spot at Medium", LightType::Spot, true, 2, true},
        {"a point aimed down at High", LightType::Point, true, 3, true},
        {"a light that does not cast", LightType::Spot, false, 2, false},
        {"Low draws none", LightType::Spot, true, 1, false},
        {"Very Low draws none", LightType::Point, true, 0, false},
    };
    // Where no map is drawn the pixels look none up either.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lamp->type = c.type;
        lamp->shadows = c.casts;
        world->renderSettings().qualityLevel = c.level;
        testsupport::Frame f = settled();
        const int under = brightness(f, kUnderTheBox), beside = brightness(f, kBesideIt);
        ASSERT_GT(beside, 40) << "the floor beside the box is lit";
        EXPECT_EQ(device->renderer().lastShadowLookups(), c.shadowed ? 1 : 0);
        if (c.shadowed)
            EXPECT_LT(under, beside / 2) << "under " << under << ", beside " << beside;
        else
            EXPECT_GT(under, beside) << "nearer the lamp and not shaded: under " << under << ", beside " << beside;
    }
}

TEST_F(Shadows, WhatNoShadowFallsOnLooksAsBefore) {
    world->renderSettings().qualityLevel = 2;
    lamp->shadows = false;
    testsupport::Frame plain = settled();
    lamp->shadows = true;
    testsupport::Frame shaded = settled();
    ASSERT_LT(brightness(shaded, kUnderTheBox), brightness(plain, kUnderTheBox) / 2) << "the shadow is there";
    // Only the patch under the box may differ: the lit floor, the box's faces and the dark
    // beyond the cone stay as they were.
    Vec3 a = cam->GetComponent<Camera>()->WorldToScreenPoint({-1.0f, 0.0f, -1.0f});
    Vec3 b = cam->GetComponent<Camera>()->WorldToScreenPoint({1.0f, 1.8f, 1.0f});
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const bool patch = x >= a.x && x <= b.x && y >= a.y && y <= b.y;
            if (!patch && std::abs(plain.at(x, y).brightness() - shaded.at(x, y).brightness()) > 2) ++changed;
        }
    EXPECT_LE(changed, kWidth * kHeight / 2000);
}

TEST_F(Shadows, AStillRoomsShadowsCostNothingAndAMovedBoxCastsOnceSettled) {
    world->renderSettings().qualityLevel = 2;
    testsupport::Frame before = settled();
    EXPECT_EQ(device->renderer().lastShadowMaps(), 1);
    EXPECT_EQ(device->renderer().lastShadowRedraws(), 0) << "nothing moved: the map stands";
    EXPECT_GT(device->renderer().lastCachedItems(), 0) << "and the still image is in use";
    EXPECT_LT(brightness(before, kUnderTheBox), brightness(before, kBesideIt) / 2);

    // The box is moved over to beside: in the very next frame its old shadow is gone, and
    // once it has settled there its new one is drawn.
    caster->transform.localPosition = {0.9f, 1.2f, 0.0f};
    ASSERT_TRUE(frame());
    EXPECT_EQ(device->renderer().lastShadowRedraws(), 1);
    EXPECT_GT(brightness(grab(), kUnderTheBox), brightness(before, kBesideIt)) << "the old shadow is gone";
    testsupport::Frame after = settled();
    EXPECT_LT(brightness(after, kBesideIt), brightness(before, kBesideIt) / 2) << "the new one is drawn";
    EXPECT_EQ(device->renderer().lastShadowRedraws(), 0);
}

// A light that asks for the shadows of what moves: at High the swaying box's shadow follows
// it in every frame, drawn straight while it moves, and the still image comes back once it
// stands; below High what moves casts nothing and the still image stays in use.
TEST_F(Shadows, AMovingShadowFollowsItsCasterEveryFrame) {
    lamp->movingShadows = true;
    world->renderSettings().qualityLevel = 2;
    settled();
    // Its first move takes its settled shadow away; after that nothing is drawn again.
    caster->transform.localPosition = {0.75f, 1.2f, 0.0f};
    ASSERT_TRUE(frame());
    caster->transform.localPosition = {0.8f, 1.2f, 0.0f};
    ASSERT_TRUE(frame());
    EXPECT_EQ(device->renderer().lastShadowRedraws(), 0) << "Medium: a moving caster is left out";
    EXPECT_GT(device->renderer().lastCachedItems(), 0);

    world->renderSettings().qualityLevel = 3;
    settled();
    const float xs[] = {0.3f, 0.6f, 0.9f, 0.45f};
    for (float x : xs) {
        SCOPED_TRACE("box at x " + std::to_string(x));
        caster->transform.localPosition = {x, 1.2f, 0.0f};
        ASSERT_TRUE(frame());
        EXPECT_EQ(device->renderer().lastShadowRedraws(), 1);
        EXPECT_EQ(device->renderer().lastCachedItems(), 0) << "a moving shadow may fall anywhere: drawn straight";
        testsupport::Frame f = grab();
        const Vec3 under{x / 0.6f, 0.0f, -0.2f};  // where the lamp overhead throws it
        EXPECT_LT(brightness(f, under), brightness(f, {-1.5f, 0.0f, -0.2f}) / 2) << "its shadow is under it";
    }
    settled();
    EXPECT_GT(device->renderer().lastCachedItems(), 0) << "standing, it goes into the still image again";
    EXPECT_EQ(device->renderer().lastShadowRedraws(), 0);
    EXPECT_LE(stillImageDifference(), kWidth * kHeight / 2000);
}

} // namespace
