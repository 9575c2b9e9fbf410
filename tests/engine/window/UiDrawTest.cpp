/*
 * Draws UI elements and a mesh in a real window and judges them by the pixels read back. Each test
 * builds its objects, calls frame() to have them drawn and then grab() to read the picture; a
 * change or a pushed SDL event needs another frame() before it can show. The canvas counts three
 * units to a window pixel, so 600 units cover 200 pixels. Frame and canvas have y going up from
 * the bottom, while SDL's mouse has it going down from the top, hence the kHeight - y in the
 * events.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/TextureFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/window/DrawTest.h"

using namespace eng;
using testsupport::Frame;
using testsupport::Pixel;

namespace {

using WindowUiDraw = testsupport::DrawTest;

TEST_F(WindowUiDraw, ButtonShowsItsTintForEachState) {
    camera(Color::black());
    GameObject* c = canvas();
    GameObject* b = world->create("button", c);
    place(b, 0, 0, 600, 600);  // pixels 0..200
    b->AddComponent<Image>();
    auto* button = b->AddComponent<Button>();
    button->colors.normal = {1, 1, 1, 1};
    button->colors.highlighted = {0, 1, 0, 1};
    button->colors.pressed = {1, 0, 0, 1};
    button->colors.disabled = {0, 0, 1, 1};
    auto colourAt = [&] { return grab().at(100, 100); };
    // Queues an event for the next frame() to take up. SDL_Event is a union, so the position has
    // to go into the member that belongs to the type: motion for a move, button for a press or
    // release.
    auto mouse = [&](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    };

    ASSERT_TRUE(frame());
    Pixel p = colourAt();
    EXPECT_TRUE(p.r > 240 && p.g > 240 && p.b > 240) << "normal";

    // The button fills pixels 0 to 200 from the bottom left, so the point 100 up is 260 down in
    // SDL's count when the window has 360 lines.
    mouse(SDL_MOUSEMOTION, 100, kHeight - 100);
    ASSERT_TRUE(frame());
    p = colourAt();
    EXPECT_TRUE(p.g > 240 && p.r < 20) << "highlighted under the mouse";

    mouse(SDL_MOUSEBUTTONDOWN, 100, kHeight - 100);
    ASSERT_TRUE(frame());
    p = colourAt();
    EXPECT_TRUE(p.r > 240 && p.g < 20) << "pressed";
    // Let go before the button is disabled, so that the last check starts from a button no longer
    // held down.
    mouse(SDL_MOUSEBUTTONUP, 100, kHeight - 100);
    ASSERT_TRUE(frame());

    button->interactable = false;
    ASSERT_TRUE(frame());
    p = colourAt();
    EXPECT_TRUE(p.b > 240 && p.r < 20) << "disabled";
}

TEST_F(WindowUiDraw, CanvasGroupAlphaFadesEverythingBelowIt) {
    camera(Color::black());
    GameObject* c = canvas();
    GameObject* group = world->create("group", c);
    group->AddComponent<RectTransform>()->fill();
    auto* g = group->AddComponent<CanvasGroup>();
    g->alpha = 0.5f;
    GameObject* inner = world->create("inner", group);
    inner->AddComponent<RectTransform>()->fill();
    auto* nested = inner->AddComponent<CanvasGroup>();
    nested->alpha = 0.5f;
    GameObject* img = world->create("img", inner);
    place(img, 0, 0, 600, 600);
    img->AddComponent<Image>();
    ASSERT_TRUE(frame());
    // The two groups multiply: 0.5 * 0.5 leaves a quarter of white over black, 255 / 4, about 64.
    // If just the nearer group counted it would be 128.
    EXPECT_NEAR(grab().at(100, 100).r, 64, 3);
    // The outer group alone at zero hides the image, although the inner one still stands at 0.5.
    g->alpha = 0.0f;
    ASSERT_TRUE(frame());
    EXPECT_LT(grab().at(100, 100).r, 3);
}

// Both images on the first canvas cover the same pixels, so green there means the later sibling
// was drawn last. The second canvas is made later still, and its blue would win if age decided
// between canvases; the raised sorting order has to keep green on top.
TEST_F(WindowUiDraw, LaterElementsDrawOverEarlierOnesAndSortingOrderWins) {
    camera(Color::black());
    GameObject* c1 = canvas();
    GameObject* a = world->create("a", c1);
    place(a, 0, 0, 600, 600);
    a->AddComponent<Image>()->color = Color::red();
    GameObject* b = world->create("b", c1);
    place(b, 0, 0, 600, 600);
    b->AddComponent<Image>()->color = Color::green();
    ASSERT_TRUE(frame());
    EXPECT_GT(grab().at(100, 100).g, 200);
    c1->GetComponent<Canvas>()->sortingOrder = 5;
    GameObject* c2 = canvas();
    GameObject* top = world->create("top", c2);
    place(top, 0, 0, 600, 600);
    top->AddComponent<Image>()->color = {0, 0, 1, 1};
    ASSERT_TRUE(frame());
    EXPECT_GT(grab().at(100, 100).g, 200) << "the canvas with the higher sorting order stays on top";
}

// At a phone's shape and at 4:3 the corners of the canvas are the window's corners: each
// corner element is drawn flush there, and a click at its drawn centre reaches it.
TEST_F(WindowUiDraw, CornerElementsAreDrawnAtTheWindowCornersAndTakeTheClick) {
    // Remembers which corner's button was clicked; -1 means none since the last reset.
    struct Clicked : Behaviour<Clicked> {
        int last = -1;
        void click(int which) { last = which; }
    };
    camera(Color::black());
    GameObject* c = canvas();
    auto* clicked = world->create("clicked")->AddComponent<Clicked>();
    const Vec2 corners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    std::vector<GameObject*> elements;
    for (int i = 0; i < 4; ++i) {
        GameObject* e = world->create("corner" + std::to_string(i), c);
        auto* rt = e->AddComponent<RectTransform>();
        // With anchors and pivot in the same corner, the element's own corner sits on the canvas's
        // corner whatever the width, so no position is needed and the resize below can't shift it
        // off.
        rt->anchorMin = rt->anchorMax = rt->pivot = corners[i];
        rt->sizeDelta = {150, 150};  // 50 px at 360 lines
        e->AddComponent<Image>()->color = Color::red();
        e->AddComponent<Button>()->onClick.add(clicked, &Clicked::click, i);
        elements.push_back(e);
    }
    for (int width : {780, 480}) {
        SCOPED_TRACE(width);
        SDL_SetWindowSize(device->window(), width, kHeight);
        // The new size reaches the world through frames, not at once. A few are allowed for it,
        // and the assertion after the loop stops the test if it never arrives.
        for (int i = 0; i < 5 && world->screenWidth() != width; ++i) ASSERT_TRUE(frame());
        ASSERT_EQ(world->screenWidth(), width);
        ASSERT_TRUE(frame());
        Frame f = grab();
        ASSERT_EQ(f.width(), width);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            // At width 780 the right-hand squares start at x 730, and the upper ones at y 310 of
            // 360.
            const int x0 = corners[i].x == 0 ? 0 : width - 50, y0 = corners[i].y == 0 ? 0 : kHeight - 50;
            EXPECT_EQ(f.count(x0, y0, x0 + 50, y0 + 50, testsupport::reddish), 50 * 50) << "flush in the window's corner";
            // The third pixel outside the square, level with its middle: x 52 for a left corner,
            // 727 for a right one at width 780. The full count above shows the square is filled,
            // this one that it isn't wider.
            const int beyondX = corners[i].x == 0 ? 52 : width - 53;
            EXPECT_FALSE(testsupport::reddish(f.at(beyondX, y0 + 25))) << "and no wider";
            Rect r = elements[static_cast<std::size_t>(i)]->GetComponent<RectTransform>()->screenRect();
            SDL_Event e{};
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(r.center().x);
            // The rectangle's centre is measured from the bottom. For an upper corner it is 335,
            // which is 25 in SDL's count.
            e.button.y = kHeight - static_cast<int>(r.center().y);
            SDL_PushEvent(&e);
            ASSERT_TRUE(frame());
            // The same event is sent again as a release, so it keeps its button and position.
            // Press and release each get a frame of their own.
            e.type = SDL_MOUSEBUTTONUP;
            SDL_PushEvent(&e);
            ASSERT_TRUE(frame());
            EXPECT_EQ(clicked->last, i);
            // Reset so that the next corner can't pass on an old click.
            clicked->last = -1;
        }
    }
}

TEST_F(WindowUiDraw, SliderFillFollowsItsValue) {
    camera(Color::black());
    GameObject* c = canvas();
    GameObject* s = world->create("slider", c);
    place(s, 0, 300, 1500, 120);  // pixels x 0..500, y 100..140
    auto* slider = s->AddComponent<Slider>();
    slider->setValue(0.4f);
    ASSERT_TRUE(frame());
    Frame f = grab();
    // The filled part is light up to 40 % (200 px); the handle sits there.
    EXPECT_GT(f.at(100, 120).r, 180);
    // x 300 lies beyond the fill, which ends at 0.4 * 500 = 200.
    EXPECT_LT(f.at(300, 120).r, 100);
    // Three pixels below the strip's upper edge at 140, right where the value puts the handle.
    EXPECT_GT(f.at(200, 137).r, 200) << "handle at the value";
}

TEST_F(WindowUiDraw, TexturedImageShowsItsPixels) {
    camera(Color::black());
    GameObject* c = canvas();
    GameObject* img = world->create("img", c);
    place(img, 0, 0, 1080, 1080);  // 360 x 360 pixels
    // Two cells a side make each 180 pixels wide on screen. White at the bottom left also shows
    // that the texture's row 0 is drawn at the bottom: upside down, that cell would be black.
    img->AddComponent<Image>()->texture = TextureFactory::checks(64, 64, Color::white(), Color::black(), 2);
    ASSERT_TRUE(frame());
    Frame f = grab();
    EXPECT_GT(f.at(60, 60).r, 200) << "bottom-left cell white";
    EXPECT_LT(f.at(300, 60).r, 50) << "bottom-right cell black";
}

// Looks at 100 places along one row: a pixel against its right-hand neighbour shows the grain, and
// the same pixel three frames later shows that it moves. Equal neighbours turn up by chance, so 30
// differences are enough.
TEST_F(WindowUiDraw, StaticOverlayIsNoisyAndMoves) {
    camera(Color::black());
    world->renderSettings().staticNoise = 1.0f;
    ASSERT_TRUE(frame());
    Frame a = grab();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(frame());
    Frame b = grab();
    int distinct = 0, changed = 0;
    for (int x = 0; x < 200; x += 2) {
        distinct += a.at(x, 50).r != a.at(x + 1, 50).r;
        changed += a.at(x, 50).r != b.at(x, 50).r;
    }
    EXPECT_GT(distinct, 30);
    EXPECT_GT(changed, 30);
    world->renderSettings().staticNoise = 0.0f;
    ASSERT_TRUE(frame());
    EXPECT_EQ(grab().at(10, 10).r, 0);
}

TEST_F(WindowUiDraw, MaterialTextureAndEmissionReachTheMesh) {
    GameObject* cam = camera(Color::black());
    (void)cam;
    GameObject* q = world->create("quad");
    q->transform.localScale = {4, 4, 1};
    auto* mr = q->AddComponent<MeshRenderer>();
    mr->mesh = Primitive::Quad;
    mr->material = std::make_shared<Material>();
    // Unlit, the checks show at full strength though the scene has no lamp. The two points read
    // lie 70 pixels left and right of x 320, in the two lower cells.
    mr->material->unlit = true;
    mr->material->mainTexture = TextureFactory::checks(64, 64, Color::white(), Color::black(), 2);
    ASSERT_TRUE(frame());
    Frame f = grab();
    EXPECT_GT(f.at(250, 120).r, 200);
    EXPECT_LT(f.at(390, 120).r, 50);
    // Emission lights a lit material with no light at all.
    mr->material->unlit = false;
    mr->material->mainTexture = nullptr;
    // With a black surface, no texture and black ambient light, blue at the centre can come from
    // nothing but the emission.
    mr->material->color = Color::black();
    mr->material->emission = {0, 0, 1, 1};
    world->renderSettings().ambient = Color::black();
    ASSERT_TRUE(frame());
    Pixel p = grab().at(320, 180);
    EXPECT_GT(p.b, 240);
    EXPECT_LT(p.r, 10);
}

} // namespace

namespace {

// Labels keep their layout from frame to frame; each change must still show at once.
TEST_F(WindowUiDraw, LabelFollowsItsTextSizeAndPlace) {
    camera(Color::black());
    GameObject* c = canvas();
    // 960 units are 320 pixels, so the label starts out in the left half of the window.
    auto* t = label<Text>(c, "label", 0, 0, 960, 1080, "WWWW", 120);
    GameObject* o = t->gameObject();
    // Draws a frame and counts the light pixels in an upright strip from x0 to x1. It uses
    // EXPECT_TRUE because gtest's ASSERT macros return without a value, which a lambda returning
    // int can't do.
    auto lit = [&](int x0, int x1) {
        EXPECT_TRUE(frame());
        return grab().count(x0, 0, x1, kHeight, testsupport::whiteish);
    };
    const int left = lit(0, kWidth / 2);
    EXPECT_GT(left, 200);
    EXPECT_EQ(lit(kWidth / 2, kWidth), 0);

    t->text = "W";
    // One letter of the four should leave about a quarter of the light pixels; half is a generous
    // limit.
    EXPECT_LT(lit(0, kWidth / 2), left / 2) << "shorter text";
    t->fontSize = 240;
    // Twice the size gives a letter about four times the area, so the single W comes back to
    // roughly what four small ones covered.
    EXPECT_GT(lit(0, kWidth / 2), left / 2) << "bigger letters";
    // Moves the label 320 pixels to the right, clear of the left half. A layout kept at its old
    // place would still light that half.
    o->GetComponent<RectTransform>()->anchoredPosition.x = 960;
    EXPECT_EQ(lit(0, kWidth / 2), 0) << "moved right";
    EXPECT_GT(lit(kWidth / 2, kWidth), 0);
    t->text = "";
    EXPECT_EQ(lit(0, kWidth), 0) << "emptied";
}

} // namespace
