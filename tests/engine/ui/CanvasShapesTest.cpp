// The canvas at every screen shape: it matches the screen's height, its anchors reach the
// real screen edges, and a tap where an element is drawn reaches that element.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ReferenceLayout.h"
#include "tests/engine/ui/CanvasWorld.h"

using namespace eng;

namespace {

// Lays out elements on a canvas, resizes the screen through several shapes and compares the
// resulting pixel rectangles with ones worked out by hand. The layout is built once and kept while
// the screen changes, so rectangles have to follow each new size. Elements carry buttons that
// report a number to a shared recorder, which ties the drawn place of an element to the one that
// reacts to a tap there. Canvas units become pixels at the screen's height divided by 1080.
struct Shape {
    const char* name;
    int w, h;
};
const Shape kShapes[] = {
    {"16:9 720p", 1280, 720}, {"16:9 1080p", 1920, 1080}, {"19.5:9 phone", 2340, 1080},
    {"20:9 phone", 2400, 1080}, {"4:3", 1024, 768},       {"16:10", 1280, 800},
};

struct Taps : Behaviour<Taps> {
    // Ids start at 0, so -1 means no tap has arrived yet.
    int last = -1;
    int count = 0;
    void tapped(int which) {
        last = which;
        ++count;
    }
};

// Inheriting the canvas world gives the tests its world, canvas and tap directly.
class CanvasShapes : public ::testing::Test, protected testsupport::CanvasWorld {
protected:
    // Must run before element(), which hands this pointer to each button's click handler.
    void SetUp() override { taps = world.create("taps")->AddComponent<Taps>(); }
    GameObject* element(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size, int id) {
        GameObject* o = world.create(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        // Using one point for both anchors and the pivot ties a spot on the parent to the same
        // spot on the element. With {1, 1}, position is the offset between their upper right
        // corners.
        rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        o->AddComponent<Image>();
        o->AddComponent<Button>()->onClick.add(taps, &Taps::tapped, id);
        return o;
    }
    Taps* taps = nullptr;
};

TEST_F(CanvasShapes, ScaleFollowsTheHeightAndTheWidthFollowsTheShape) {
    const struct {
        int w, h;
        float scale, width;
    } cases[] = {{1920, 1080, 1.0f, 1920}, {1280, 720, 2.0f / 3.0f, 1920}, {2340, 1080, 1.0f, 2340}, {1024, 768, 768.0f / 1080.0f, 1440}};
    // The height is always 1080 units, and the width is the pixel width divided by the scale.
    // 1024x768 has a scale of 0.7111, so its canvas is 1024 / 0.7111 = 1440 units wide.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        world.setScreenSize(c.w, c.h);
        const Canvas* cv = canvas->GetComponent<Canvas>();
        EXPECT_NEAR(cv->scale(), c.scale, 1e-5);
        EXPECT_NEAR(cv->size().x, c.width, 1e-2);
        EXPECT_NEAR(cv->size().y, 1080, 1e-3);
    }
}

// Nine elements, one at each corner, edge middle and the centre, each inset 20 units from
// its edges: each lands flush with the real screen edge and takes a tap at its drawn centre.
TEST_F(CanvasShapes, AnchoredElementsReachTheScreenEdgesAndTakeTheirTaps) {
    const Vec2 size{200, 100};
    const float inset = 20;
    std::vector<GameObject*> elements;
    std::vector<Vec2> anchors;
    for (float ay : {0.0f, 0.5f, 1.0f})
        for (float ax : {0.0f, 0.5f, 1.0f}) {
            // Points inwards from each edge: +20 for anchor 0, none for 0.5 and -20 for 1.
            Vec2 offset{(0.5f - ax) * 2 * inset, (0.5f - ay) * 2 * inset};
            // The id equals the element's index in the list, which the tap check below relies on.
            int id = static_cast<int>(elements.size());
            elements.push_back(element("e" + std::to_string(id), canvas, {ax, ay}, offset, size, id));
            anchors.push_back({ax, ay});
        }
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        world.setScreenSize(shape.w, shape.h);
        const float W = static_cast<float>(shape.w), H = static_cast<float>(shape.h);
        const float s = H / 1080.0f;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const Vec2 a = anchors[i];
            SCOPED_TRACE("anchor " + std::to_string(a.x) + ", " + std::to_string(a.y));
            Rect r = elements[i]->GetComponent<RectTransform>()->screenRect();
            EXPECT_NEAR(r.w, size.x * s, 1e-2);
            EXPECT_NEAR(r.h, size.y * s, 1e-2);
            // The gap between the element and the edge it is anchored to, or its distance from the
            // middle for a centred one. On 1024x768 the 20 units come to about 14.2 pixels.
            const float edgeX = a.x == 0 ? r.x : a.x == 1 ? W - (r.x + r.w) : r.center().x - W / 2;
            const float edgeY = a.y == 0 ? r.y : a.y == 1 ? H - (r.y + r.h) : r.center().y - H / 2;
            EXPECT_NEAR(edgeX, a.x == 0.5f ? 0 : inset * s, 1e-2);
            EXPECT_NEAR(edgeY, a.y == 0.5f ? 0 : inset * s, 1e-2);

            auto point = world.pointer().screenPointOf(elements[i]);
            // Fatal, because the optional is dereferenced right below.
            ASSERT_TRUE(point.has_value());
            EXPECT_NEAR(point->x, r.center().x, 1e-3);
            EXPECT_NEAR(point->y, r.center().y, 1e-3);
            EXPECT_EQ(world.pointer().hit(*point), elements[i]);
            // The recorder keeps counting across elements and shapes, so the check is for exactly
            // one more tap.
            const int before = taps->count;
            tap(*point);
            EXPECT_EQ(taps->count, before + 1);
            EXPECT_EQ(taps->last, static_cast<int>(i));
        }
    }
}

TEST_F(CanvasShapes, FullStretchCoversTheWholeScreen) {
    GameObject* layer = world.create("layer", canvas);
    layer->AddComponent<RectTransform>()->fill();
    layer->AddComponent<Image>();
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        world.setScreenSize(shape.w, shape.h);
        const float W = static_cast<float>(shape.w), H = static_cast<float>(shape.h);
        Rect r = layer->GetComponent<RectTransform>()->screenRect();
        EXPECT_NEAR(r.x, 0, 1e-3);
        EXPECT_NEAR(r.y, 0, 1e-3);
        EXPECT_NEAR(r.w, W, 1e-2);
        EXPECT_NEAR(r.h, H, 1e-2);
        // Half a pixel in from each corner is the centre of the outermost pixel, so a layer that
        // falls a pixel short fails here.
        for (Vec2 corner : {Vec2{0.5f, 0.5f}, Vec2{W - 0.5f, 0.5f}, Vec2{0.5f, H - 0.5f}, Vec2{W - 0.5f, H - 0.5f}})
            EXPECT_EQ(world.pointer().uiHit(corner), layer) << corner.x << ", " << corner.y;
    }
}

// A page laid out for 16:9 inside a reference layout: whole on a 4:3 screen, shrunk about
// its centre, and exactly as laid out on 16:9 and wider screens.
TEST_F(CanvasShapes, ReferenceLayoutShowsAPageWholeOnANarrowerScreen) {
    GameObject* page = world.create("page", canvas);
    page->AddComponent<RectTransform>()->fill();
    // The page's image covers the screen, so it is taken out of hit testing and the hits below
    // come from the elements.
    page->AddComponent<Image>()->raycastTarget = false;
    page->AddComponent<ReferenceLayout>();
    // 1700 units fit a 1920-unit page but not the 1440-unit canvas of a 4:3 screen, so this one
    // shows whether shrinking happens.
    GameObject* wide = element("wide", page, {0.5f, 0.5f}, {0, 0}, {1700, 200}, 0);
    GameObject* corner = element("corner", page, {1, 1}, {-10, -10}, {300, 100}, 1);
    GameObject* inner = element("inner", corner, {0, 0}, {10, 10}, {50, 50}, 2);
    GameObject* backdrop = world.create("backdrop", page);
    backdrop->AddComponent<RectTransform>()->fill();
    GameObject* band = world.create("band", page);
    auto* bandRect = band->AddComponent<RectTransform>();
    // Anchors at 0 and 1 stretch the band across its parent, and the zero in sizeDelta adds
    // nothing to that width. Its height is a fixed 200 units.
    bandRect->anchorMin = {0, 0.5f};
    bandRect->anchorMax = {1, 0.5f};
    bandRect->sizeDelta = {0, 200};
    const struct {
        Shape shape;
        float fit;  // how much the page shrinks
    } cases[] = {{{"16:9", 1280, 720}, 1.0f}, {{"19.5:9", 2340, 1080}, 1.0f}, {{"4:3", 1024, 768}, 0.75f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape.name);
        world.setScreenSize(c.shape.w, c.shape.h);
        const float W = static_cast<float>(c.shape.w), H = static_cast<float>(c.shape.h);
        // On 1024x768 this is 0.7111 * 0.75 = 0.5333, where 0.75 is the canvas's 1440 units over
        // the page's 1920.
        const float s = H / 1080.0f * c.fit;  // pixels per page unit
        // The page itself, and what is stretched over it, still cover the screen.
        Rect p = page->GetComponent<RectTransform>()->screenRect();
        EXPECT_NEAR(p.w, W, 1e-2);
        Rect b = backdrop->GetComponent<RectTransform>()->screenRect();
        EXPECT_NEAR(b.w, W, 1e-2) << "a backdrop still covers the screen";
        EXPECT_NEAR(b.h, H, 1e-2);
        Rect across = bandRect->screenRect();
        EXPECT_NEAR(across.x, 0, 1e-2) << "a band across the page spans the screen's width";
        EXPECT_NEAR(across.w, W, 1e-2);
        // Stretching keeps the full width, but the fixed height still shrinks: about 106.7 pixels
        // on the 4:3 screen.
        EXPECT_NEAR(across.h, 200 * s, 1e-2);
        Rect w = wide->GetComponent<RectTransform>()->screenRect();
        EXPECT_NEAR(w.w, 1700 * s, 1e-2);
        EXPECT_GE(w.x, 0);
        EXPECT_LE(w.x + w.w, W);
        EXPECT_NEAR(w.center().x, W / 2, 1e-2);
        // The corner keeps to the corner of the page's box: the box is 16:9, centred.
        Rect k = corner->GetComponent<RectTransform>()->screenRect();
        // On 4:3 the box is 1024x576 pixels, with its right edge at 512 + 512 = 1024 and its top
        // at 384 + 288 = 672. On the 2340-wide screen the right edge is at 2130, short of the
        // screen's own.
        const float boxRight = W / 2 + 960 * s, boxTop = H / 2 + 540 * s;
        EXPECT_NEAR(k.x + k.w, boxRight - 10 * s, 1e-2);
        EXPECT_NEAR(k.y + k.h, boxTop - 10 * s, 1e-2);
        EXPECT_NEAR(k.w, 300 * s, 1e-2);
        // Shrinking reaches the grandchildren too.
        Rect n = inner->GetComponent<RectTransform>()->screenRect();
        EXPECT_NEAR(n.x, k.x + 10 * s, 1e-2);
        EXPECT_NEAR(n.w, 50 * s, 1e-2);
        // Reports the page's shrink alone, without the canvas scale: 0.75 on 4:3, not 0.5333.
        EXPECT_NEAR(inner->GetComponent<RectTransform>()->contentScale(), c.fit, 1e-5);
        // Aligned at the bottom, the box sits on the screen's bottom edge instead.
        page->GetComponent<ReferenceLayout>()->align = {0.5f, 0.0f};
        // k was measured before the alignment changed, but only its height is used, and moving the
        // box does not alter that. On 4:3 the top edge drops from about 666.7 to 570.7.
        EXPECT_NEAR(corner->GetComponent<RectTransform>()->screenRect().y + k.h, 1080 * s - 10 * s, 1e-2);
        // Back to the centre, because the next case uses the same page and expects it there.
        page->GetComponent<ReferenceLayout>()->align = {0.5f, 0.5f};
        // inner lies within corner but only spans 10 to 60 of its 300 units across, so corner's
        // centre at 150 is clear of it and must hit corner itself.
        for (GameObject* o : {wide, corner, inner}) {
            auto point = world.pointer().screenPointOf(o);
            ASSERT_TRUE(point.has_value());
            EXPECT_EQ(world.pointer().hit(*point), o) << o->name;
        }
    }
}

} // namespace
