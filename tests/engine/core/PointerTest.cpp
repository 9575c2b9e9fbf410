// Pointer routing: the topmost element that takes hits gets the press; groups and hidden
// objects let it through or stop it; with no UI hit, tappable 3D objects are picked.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Tappable.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/CanvasWorld.h"

using namespace eng;

namespace {

// Feeds finger events into the world's input, steps frames so they are routed, and reads which
// callbacks ran. Clicks is the receiver: n counts plain clicks, while arg keeps the number bound
// to a callback and so tells which target was hit. Input is handed over before a step and takes
// effect in it, so a tap needs its down and up followed by frames. Most positions are offsets from
// the point (960, 540), where a centred element lies.
struct Clicks : Behaviour<Clicks> {
    int n = 0;
    int arg = 0;
    void click() { ++n; }
    void clickWith(int a) { arg = a; }
};

class PointerTest : public ::testing::Test, protected testsupport::CanvasWorld {
protected:
    void SetUp() override { clicks = world.create("clicks")->AddComponent<Clicks>(); }
    // Makes a centred-by-offset element with an image and a button, already bound to the shared
    // clicks counter. With no parent given it goes straight under the canvas. Of overlapping
    // siblings the one made later lies on top.
    GameObject* button(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
        GameObject* b = world.create(name, parent ? parent : canvas);
        auto* rt = b->AddComponent<RectTransform>();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        b->AddComponent<Image>();
        b->AddComponent<Button>()->onClick.add(clicks, &Clicks::click);
        return b;
    }
    Vec2 centre() const { return {960, 540}; }
    Clicks* clicks = nullptr;
};

TEST_F(PointerTest, ClickReachesTheTopmostButton) {
    button("under", {0, 0}, {400, 200});
    GameObject* over = button("over", {0, 0}, {200, 100});
    Clicks* second = world.create("second")->AddComponent<Clicks>();
    // Drops the binding the helper made, so a tap on the upper button cannot raise the shared
    // counter.
    over->GetComponent<Button>()->onClick.clear();
    over->GetComponent<Button>()->onClick.add(second, &Clicks::clickWith, 5);
    tap(centre());
    EXPECT_EQ(clicks->n, 0);
    EXPECT_EQ(second->arg, 5);
    // 150 right of centre is within the lower button's half width of 200 but beyond the upper
    // one's 100.
    tap({960 + 150, 540});  // only the lower one is there
    EXPECT_EQ(clicks->n, 1);
}

TEST_F(PointerTest, WhatStopsOrLetsThroughATap) {
    enum class Cover { Hidden, GroupPassesThrough, GroupNotInteractable, DisabledButton, OutsideRect };
    struct Case {
        Cover cover;
        int underClicks;  // clicks reaching the button below
        int overClicks;
    };
    for (Case c : {Case{Cover::Hidden, 1, 0}, Case{Cover::GroupPassesThrough, 1, 0}, Case{Cover::GroupNotInteractable, 0, 0},
                   Case{Cover::DisabledButton, 0, 0}, Case{Cover::OutsideRect, 1, 0}}) {
        // A fresh world for each case keeps covers, finger state and counters from one case out of
        // the next.
        World w;
        World& saved = world;
        (void)saved;
        GameObject* cv = w.create("Canvas");
        cv->AddComponent<Canvas>();
        cv->AddComponent<RectTransform>()->fill();
        auto* under = w.create("clicksU")->AddComponent<Clicks>();
        auto* over = w.create("clicksO")->AddComponent<Clicks>();
        // Like the fixture's helper, but in the case's own world and with the receiver as a
        // parameter, so clicks on the lower and the upper button are counted apart.
        auto make = [&](const char* name, GameObject* parent, Clicks* target, Vec2 pos) {
            GameObject* b = w.create(name, parent);
            auto* rt = b->AddComponent<RectTransform>();
            rt->anchoredPosition = pos;
            rt->sizeDelta = {300, 300};
            b->AddComponent<Image>();
            b->AddComponent<Button>()->onClick.add(target, &Clicks::click);
            return b;
        };
        make("under", cv, under, {0, 0});
        GameObject* group = w.create("group", cv);
        group->AddComponent<RectTransform>()->fill();
        // Shifted by 600 with a half width of 150, the upper button spans 450 to 750 right of
        // centre, so a tap at the centre misses it.
        GameObject* top = make("over", group, over, c.cover == Cover::OutsideRect ? Vec2{600, 0} : Vec2{0, 0});
        switch (c.cover) {
        case Cover::Hidden: group->SetActive(false); break;
        // Without blocking, the group's contents are passed over and the tap goes on to the button
        // below.
        case Cover::GroupPassesThrough: group->AddComponent<CanvasGroup>()->blocksRaycasts = false; break;
        // Still takes the hit but does not act on it, so neither button is clicked. A disabled
        // button behaves the same way, which is why both cases expect 0 and 0.
        case Cover::GroupNotInteractable: group->AddComponent<CanvasGroup>()->interactable = false; break;
        case Cover::DisabledButton: top->GetComponent<Button>()->interactable = false; break;
        case Cover::OutsideRect: break;
        }
        w.input().fingerDown(1, {960, 540});
        // A frame between down and up makes the press and the release two separate updates.
        w.step(1.0 / 60);
        w.input().fingerUp(1, {960, 540});
        w.step(1.0 / 60);
        EXPECT_EQ(under->n, c.underClicks) << static_cast<int>(c.cover);
        EXPECT_EQ(over->n, c.overClicks) << static_cast<int>(c.cover);
    }
}

TEST_F(PointerTest, ReleaseElsewhereIsNoClickButPressAndReleaseArrive) {
    GameObject* b = button("b", {0, 0}, {200, 200});
    auto* trig = b->AddComponent<EventTrigger>();
    int downs = 0, ups = 0;
    trig->pointerDown.add([&] { ++downs; });
    trig->pointerUp.add([&] { ++ups; });
    world.input().fingerDown(3, centre());
    world.step(1.0 / 60);
    // The button covers 860 to 1060 across and 440 to 640 up, so (100, 100) is well outside. The
    // release still goes to the element that was pressed, but it makes no click.
    world.input().fingerMove(3, {100, 100});
    world.step(1.0 / 60);
    world.input().fingerUp(3, {100, 100});
    world.step(1.0 / 60);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks->n, 0);
}

// A held trigger hidden or disabled under the finger is released then, once; the finger's
// own release later adds nothing, so a hold-to-wind control never stays held.
TEST_F(PointerTest, HidingOrDisablingAHeldTriggerReleasesItOnce) {
    for (bool hide : {true, false}) {
        GameObject* b = button(hide ? "hidden" : "disabled", {0, 0}, {200, 200});
        auto* trig = b->AddComponent<EventTrigger>();
        int downs = 0, ups = 0;
        trig->pointerDown.add([&] { ++downs; });
        trig->pointerUp.add([&] { ++ups; });
        world.input().fingerDown(4, centre());
        world.step(1.0 / 60);
        ASSERT_TRUE(trig->held());
        if (hide)
            b->SetActive(false);
        else
            trig->setEnabled(false);
        // Checked before another frame is stepped: the release is raised inside SetActive or
        // setEnabled itself.
        EXPECT_EQ(ups, 1) << hide;
        EXPECT_FALSE(trig->held());
        // Brought back while the finger is still down, so the real release arrives at a live
        // trigger and must still not be counted a second time.
        if (hide)
            b->SetActive(true);
        else
            trig->setEnabled(true);
        world.input().fingerUp(4, centre());
        world.step(1.0 / 60);
        EXPECT_EQ(downs, 1) << hide;
        EXPECT_EQ(ups, 1) << hide;
        // Takes this button out of the way before the second pass puts another in the same place.
        b->SetActive(false);
    }
}

TEST_F(PointerTest, TouchPhasesAndMovement) {
    world.input().fingerDown(2, {10, 10});
    world.step(1.0 / 60);
    ASSERT_EQ(world.input().touchCount(), 1);
    EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Began);
    world.input().fingerMove(2, {15, 30});
    world.step(1.0 / 60);
    EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Moved);
    // Movement since the previous frame: 15 - 10 = 5 across and 30 - 10 = 20 up.
    EXPECT_EQ(world.input().GetTouch(0).deltaPosition, (Vec2{5, 20}));
    // A frame with no new event turns a moved finger into a stationary one.
    world.step(1.0 / 60);
    EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Stationary);
    world.input().fingerUp(2, {15, 30});
    world.step(1.0 / 60);
    EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays listed for one frame, then is gone.
    world.step(1.0 / 60);
    EXPECT_EQ(world.input().touchCount(), 0);
}

TEST_F(PointerTest, QuickTapWithinOneFrameIsStillSeenDown) {
    button("b", {0, 0}, {200, 200});
    world.input().fingerDown(4, centre());
    // Both events come in before any frame. If the release simply overwrote the press, no frame
    // would see the finger down and the click would be lost.
    world.input().fingerUp(4, centre());
    world.step(1.0 / 60);
    world.step(1.0 / 60);
    EXPECT_EQ(clicks->n, 1);
}

TEST_F(PointerTest, NoUiHitPicksTheNearestTappable) {
    GameObject* cam = world.create("cam");
    cam->AddComponent<Camera>();
    auto make = [&](const char* name, float z) {
        GameObject* o = world.create(name);
        o->transform.localPosition = {0, 0, z};
        auto* t = o->AddComponent<Tappable>();
        // Binds the depth as the argument, so arg reads 10 or 5 according to which object was
        // picked.
        t->onClick.add(clicks, &Clicks::clickWith, static_cast<int>(z));
        return o;
    };
    make("far", 10);
    GameObject* nearObj = make("near", 5);
    tap(centre());
    EXPECT_EQ(clicks->arg, 5);
    // A UI element in front takes the tap instead.
    button("cover", {0, 0}, {300, 300});
    tap(centre());
    EXPECT_EQ(clicks->n, 1);
    EXPECT_EQ(clicks->arg, 5);
    // The object lies straight ahead of the camera, so it projects onto the middle of the screen.
    auto p = world.pointer().screenPointOf(nearObj);
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->x, 960, 0.5);
    EXPECT_NEAR(p->y, 540, 0.5);
}

TEST_F(PointerTest, CentredElementKeepsItsPlaceAndSizeAtOtherShapes) {
    world.setScreenSize(2400, 1080);  // wider than 16:9: the canvas widens, its centre stays
    GameObject* b = button("b", {0, 0}, {200, 200});
    Rect r = b->GetComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(r.center().x, 1200, 1e-3);
    EXPECT_NEAR(r.w, 200, 1e-3);
    // Half of 1920 by 1080 in both directions, so the 200 wide button measures 100 pixels and the
    // centre moves to (480, 270).
    world.setScreenSize(960, 540);
    r = b->GetComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(r.w, 100, 1e-3);
    tap({480, 270});
    EXPECT_EQ(clicks->n, 1);
}

TEST_F(PointerTest, SliderFollowsTheFinger) {
    GameObject* s = world.create("slider", canvas);
    auto* rt = s->AddComponent<RectTransform>();
    rt->sizeDelta = {1000, 100};
    s->AddComponent<Image>();
    auto* slider = s->AddComponent<Slider>();
    float seen = -1;
    slider->onValueChanged.add([&](float v) { seen = v; });
    // The slider is 1000 wide about x = 960, so it starts at 460; a finger at 710 gives (710 -
    // 460) / 1000 = 0.25.
    world.input().fingerDown(1, {960 - 250, 540});
    world.step(1.0 / 60);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4);
    // Far beyond the right end, at x = 2960: the slider keeps following a finger that has left its
    // rectangle, and the value stops at 1.
    world.input().fingerMove(1, {960 + 2000, 540});
    world.step(1.0 / 60);
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(seen, 1.0f);
}

TEST(ImageTest, FillAmountIsClampedOnEverySet) {
    World w;
    auto* img = w.create("bar")->AddComponent<Image>();
    struct Case {
        float in, out;
    };
    for (Case c : {Case{0.5f, 0.5f}, Case{1.0000001f, 1.0f}, Case{7.0f, 1.0f}, Case{-0.1f, 0.0f}, Case{0.0f, 0.0f}}) {
        img->setFillAmount(c.in);
        EXPECT_EQ(img->fillAmount(), c.out) << c.in;
    }
    // A bar drained in float steps reaches exactly 0.
    img->setFillAmount(1.0f);
    // About 910 steps of 0.0011 empty the bar. The remaining ones each ask for a negative amount,
    // which is clamped, so the exact comparison with 0 holds in spite of rounding.
    for (int i = 0; i < 1000; ++i) img->setFillAmount(img->fillAmount() - 0.0011f);
    EXPECT_EQ(img->fillAmount(), 0.0f);
}

} // namespace
