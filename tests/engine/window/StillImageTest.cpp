// The still image of the 3D view must never show what is no longer there: with it and
// without it the frame is the same picture, also in the first frame after any change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/render/TextureFactory.h"
#include "engine/ui/Text.h"
#include "tests/engine/window/DrawTest.h"

using namespace eng;

namespace {

class StillImage : public testsupport::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        if (IsSkipped()) return;
        cam = camera({0.05f, 0.05f, 0.1f});
        cam->transform.localPosition = {0, 1, -10};
        cam->transform.localRotation = Quat::euler(10, 0, 0);
        sun();
        GameObject* l = world->create("lamp");
        l->transform.localPosition = {1, 2, -1};
        lamp = l->AddComponent<Light>();
        lamp->range = 8;
        lamp->color = {1, 0.7f, 0.4f};
        for (int i = 0; i < 12; ++i) {
            // Apart: where two surfaces cut through each other, the window's depth buffer and
            // the image's may round the tie differently.
            GameObject* b = box({static_cast<float>(i % 4) * 2.6f - 3.9f, static_cast<float>(i / 4) * 2.5f - 2.5f, 1.5f},
                                {0.3f + 0.05f * static_cast<float>(i), 0.5f, 0.7f});
            if (i % 3 == 0) b->GetComponent<MeshRenderer>()->material->mainTexture = TextureFactory::named("noise");
            still.push_back(b);
        }
        mover = box({0, 0, -2}, {0.9f, 0.2f, 0.2f});
        glass = box({2.5f, 0.5f, -4}, {0.2f, 0.9f, 0.3f, 0.5f});
        GameObject* c = canvas();
        GameObject* label = world->create("label", c);
        place(label, 60, 900, 900, 120);
        label->AddComponent<Text>()->text = "12 AM";
    }

    // A frame with the mover turning, as something animated would.
    void step() {
        angle += 3;
        mover->transform.localRotation = Quat::euler(angle, angle * 0.5f, 0);
        ASSERT_TRUE(frame());
    }

    int differingPixels() { return stillImageDifference(); }

public:
    GameObject* cam = nullptr;
    Light* lamp = nullptr;
    std::vector<GameObject*> still;
    GameObject* mover = nullptr;
    GameObject* glass = nullptr;
    float angle = 0;
    static constexpr int kEdgePixels = kWidth * kHeight / 2000;
    RenderSettings& settings() { return world->renderSettings(); }
};

TEST_F(StillImage, StillMeshesAreDrawnOnceAndTheFrameLooksTheSame) {
    for (int i = 0; i < 40; ++i) step();
    EXPECT_EQ(device->renderer().lastCachedItems(), 12) << "the twelve still boxes come from the image";
    const auto rebuilds = device->renderer().viewCacheRebuilds();
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(device->renderer().viewCacheRebuilds(), rebuilds) << "a turning box alone does not redraw the image";
    EXPECT_LE(differingPixels(), kEdgePixels);

    // Nothing left moving or see-through: the whole view comes from the image.
    glass->SetActive(false);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(frame());
    EXPECT_EQ(device->renderer().lastCachedItems(), 13);
    EXPECT_EQ(device->renderer().lastDrawCalls(), 0);
    EXPECT_LE(differingPixels(), kEdgePixels);
}

// With nothing over the still image the film look reads the view from it, and the window
// gets no copy first: the picture must be the one the look makes over a straight view, with
// and without the monitor's scanlines, and again with something moving out of sight or in it
// (then drawn over a copy of its own part of the image alone).
TEST_F(StillImage, TheFilmLookOverTheImageAloneLooksTheSame) {
    settings().post.on = true;
    glass->SetActive(false);
    mover->SetActive(false);
    for (bool monitor : {false, true}) {
        SCOPED_TRACE(monitor ? "a monitor's picture" : "a room");
        cam->GetComponent<Camera>()->monitorPicture = monitor;
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(frame());
        ASSERT_TRUE(device->renderer().lastPost());
        ASSERT_EQ(device->renderer().lastDrawCalls(), 0) << "the whole view comes from the image";
        EXPECT_LE(differingPixels(), kEdgePixels);
    }
    // Turning behind the camera it changes no pixel and leaves the view the image alone;
    // half in sight, it is drawn.
    mover->SetActive(true);
    struct Place {
        const char* what;
        Vec3 at;
        bool drawn;
    };
    for (const Place& p : {Place{"behind the camera", {0, 1, -14}, false}, Place{"half in sight at the edge", {5.2f, 0, -2}, true},
                           Place{"in front", {0, 0, -2}, true}}) {
        SCOPED_TRACE(p.what);
        mover->transform.localPosition = p.at;
        for (int i = 0; i < 20; ++i) step();
        EXPECT_EQ(device->renderer().lastDrawCalls() > 0, p.drawn);
        EXPECT_LE(differingPixels(), kEdgePixels);
    }
    // Something see-through beside it is drawn over its own part of the image as well.
    glass->SetActive(true);
    for (int i = 0; i < 20; ++i) step();
    EXPECT_LE(differingPixels(), kEdgePixels);
}

// A telephone's call lamp blinking, its handset shaking now and then: out of the camera's
// sight neither may redraw the image; in sight, the box stops going back into the image
// after its first short stays, and the picture is still the straight one.
TEST_F(StillImage, WhatBlinksDoesNotKeepRedrawingTheImage) {
    glass->SetActive(false);
    mover->SetActive(false);
    GameObject* blinker = box({0, 0, -2}, {0.9f, 0.2f, 0.2f});
    GameObject* g = world->create("glow");
    auto* glow = g->AddComponent<Light>();
    glow->range = 1.5f;
    glow->color = {1, 0.1f, 0.1f};
    struct Place {
        const char* what;
        Vec3 at;
        bool inSight;
    };
    for (const Place& p : {Place{"behind the camera", {0, 1, -14}, false}, Place{"in front", {0, 0, -2}, true}}) {
        SCOPED_TRACE(p.what);
        blinker->transform.localPosition = p.at;
        g->transform.localPosition = p.at + Vec3{0, 0.6f, 0};
        auto blink = [&](int i) {
            if (i % 15 == 0) {
                Color& c = blinker->GetComponent<MeshRenderer>()->material->color;
                c = c.r > 0.5f ? Color{0.2f, 0.2f, 0.9f} : Color{0.9f, 0.2f, 0.2f};
                if (!p.inSight) glow->intensity = glow->intensity > 1.0f ? 0.5f : 2.0f;
            }
            ASSERT_TRUE(frame());
        };
        for (int i = 1; i <= 90; ++i) blink(i);
        const auto rebuilds = device->renderer().viewCacheRebuilds();
        for (int i = 91; i <= 180; ++i) blink(i);
        EXPECT_EQ(device->renderer().viewCacheRebuilds(), rebuilds) << "six blinks and the image stands";
        EXPECT_EQ(device->renderer().lastCachedItems(), 12);
        EXPECT_EQ(device->renderer().lastDrawCalls() > 0, p.inSight) << "what blinks in sight is drawn over it";
        EXPECT_LE(differingPixels(), kEdgePixels);
    }
}

TEST_F(StillImage, EveryChangeShowsInTheVeryNextFrame) {
    struct Case {
        const char* what;
        std::function<void(StillImage&)> change;
    };
    const Case cases[] = {
        {"a still box moved", [](StillImage& t) { t.still[5]->transform.localPosition.y += 0.4f; }},
        {"a still box recoloured",
         [](StillImage& t) { t.still[2]->GetComponent<MeshRenderer>()->material->color = {1, 1, 0.2f}; }},
        {"a still box hidden", [](StillImage& t) { t.still[7]->SetActive(false); }},
        {"a hidden box shown again", [](StillImage& t) { t.still[7]->SetActive(true); }},
        {"the lamp dimmed", [](StillImage& t) { t.lamp->intensity = 0.3f; }},
        {"the lamp switched off", [](StillImage& t) { t.lamp->setEnabled(false); }},
        {"the camera turned", [](StillImage& t) { t.cam->transform.localRotation = Quat::euler(10, 12, 0); }},
        {"the fog came in", [](StillImage& t) { t.settings().fog = true; }},
        {"the ambient light rose", [](StillImage& t) { t.settings().ambient = {0.4f, 0.4f, 0.5f}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 30; ++i) step();
        ASSERT_GT(device->renderer().lastCachedItems(), 0) << "the image is in use before the change";
        c.change(*this);
        int cachedItems = 0;
        EXPECT_LE(stillImageDifference(&cachedItems), kEdgePixels);
        EXPECT_GT(cachedItems, 0) << "after a steady spell the image is redrawn at once, not the view straight";
        step();
        EXPECT_LE(differingPixels(), kEdgePixels);
    }
}

} // namespace
