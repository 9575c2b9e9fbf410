#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureFactory.h"
#include "engine/render/gl/QualityPresets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/window/PngReader.h"
#include "tests/engine/window/DrawTest.h"

using namespace eng;

namespace {

using WindowRender = testsupport::DrawTest;
using testsupport::Frame;
using testsupport::Pixel;
using testsupport::whiteish;
using testsupport::reddish;

TEST_F(WindowRender, LitBoxLabelAndHalfFilledBarShowWhereTheyStand) {
    const Color clear{0.05f, 0.05f, 0.1f};
    camera(clear);
    sun();
    box({0, 0, 0}, {0.8f, 0.6f, 0.3f});
    GameObject* c = canvas();
    GameObject* label = world->create("label", c);
    place(label, 60, 860, 900, 160);
    auto* t = label->AddComponent<Text>();
    t->text = "Night Ночь";
    t->fontSize = 110;
    t->alignment = TextAnchor::MiddleLeft;
    GameObject* back = world->create("barBack", c);
    place(back, 60, 100, 1200, 80);
    back->AddComponent<Image>()->color = {0.3f, 0.3f, 0.3f, 1};
    GameObject* bar = world->create("bar", c);
    place(bar, 60, 100, 1200, 80);
    auto* img = bar->AddComponent<Image>();
    img->color = Color::red();
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Horizontal;
    img->setFillAmount(0.5f);

    ASSERT_TRUE(frame());
    Frame f = grab();
    ASSERT_EQ(f.width(), kWidth);
    ASSERT_EQ(f.height(), kHeight);

    // Not blank: many colours, and the box's faces are lit differently.
    std::set<int> colours;
    for (int y = 0; y < f.height(); y += 3)
        for (int x = 0; x < f.width(); x += 3) {
            Pixel p = f.at(x, y);
            colours.insert(p.r << 16 | p.g << 8 | p.b);
        }
    EXPECT_GT(colours.size(), 20u);
    std::set<int> boxShades;
    for (int y = 120; y < 240; y += 4)
        for (int x = 260; x < 380; x += 4) {
            Pixel p = f.at(x, y);
            // The box's warm colour, however dimly lit; not the bluish clear colour.
            if (p.r > 2 * p.b && p.r >= 24) boxShades.insert(p.brightness() / 8);
        }
    EXPECT_GE(boxShades.size(), 2u) << "the box should show faces of different brightness";
    Pixel centre = f.at(320, 180);
    EXPECT_GT(centre.r, centre.b + 30) << "the box's own colour at the centre";

    // The label: canvas (60..960, 860..1020) is pixels (20..320, 287..340) at a third of the scale.
    int inLabel = f.count(20, 287, 320, 340, whiteish);
    int besideLabel = f.count(420, 287, 620, 340, whiteish);
    EXPECT_GT(inLabel, 300);
    EXPECT_EQ(besideLabel, 0);
    // Both halves of the label drew: the Latin word and the Cyrillic one.
    EXPECT_GT(f.count(20, 287, 130, 340, whiteish), 80);
    EXPECT_GT(f.count(150, 287, 320, 340, whiteish), 80);

    // The bar spans pixels 20..420; filled to half, the red ends at 220.
    int row = 46;
    int lastRed = -1;
    for (int x = 0; x < f.width(); ++x)
        if (reddish(f.at(x, row))) lastRed = x;
    EXPECT_NEAR(lastRed, 219, 1);
    EXPECT_TRUE(reddish(f.at(22, row)));
    EXPECT_FALSE(reddish(f.at(230, row)));
    EXPECT_NEAR(f.at(400, row).r, 77, 3) << "the unfilled part shows the bar's background";

    // The screenshot file holds the same frame.
    auto file = std::filesystem::temp_directory_path() / "nightoffice-render-test.png";
    std::string error;
    ASSERT_TRUE(device->screenshot(*world, file, error)) << error;
    testsupport::PngImage png;
    ASSERT_TRUE(testsupport::readStoredPng(file.string(), png, error)) << error;
    ASSERT_EQ(png.width, kWidth);
    ASSERT_EQ(png.height, kHeight);
    ASSERT_EQ(png.channels, 3);
    for (int y : {10, 46, 180, 300})
        for (int x : {22, 219, 320, 600}) {
            Pixel p = f.at(x, y);
            std::size_t i = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + static_cast<std::size_t>(x)) * 3;
            EXPECT_EQ(png.pixels[i], p.r);
            EXPECT_EQ(png.pixels[i + 1], p.g);
            EXPECT_EQ(png.pixels[i + 2], p.b);
        }
}

TEST_F(WindowRender, RichTextDrawsBoldAndColouredRuns) {
    camera(Color::black());
    GameObject* c = canvas();
    auto* rt = label<RichText>(c, "rich", 60, 500, 1800, 200, "plain <color=#FF0000>red</color> <b>bold</b>", 120);
    rt->alignment = TextAnchor::MiddleLeft;
    ASSERT_TRUE(frame());
    Frame f = grab();
    int red = f.count(0, 160, 640, 240, reddish);
    int white = f.count(0, 160, 640, 240, whiteish);
    EXPECT_GT(red, 50);
    EXPECT_GT(white, 100);

    // The same words unmarked and all regular are lighter than with a bold run.
    rt->text = "plain red bold";
    ASSERT_TRUE(frame());
    Frame g = grab();
    rt->text = "<b>plain red bold</b>";
    ASSERT_TRUE(frame());
    Frame h = grab();
    EXPECT_EQ(g.count(0, 160, 640, 240, reddish), 0);
    EXPECT_GT(h.count(0, 160, 640, 240, whiteish), g.count(0, 160, 640, 240, whiteish) * 11 / 10);
}

TEST_F(WindowRender, CamerasDrawInDepthOrder) {
    GameObject* back = camera(Color::red(), 0);
    GameObject* front = camera({0, 0, 1}, 1);
    ASSERT_TRUE(frame());
    Pixel p = grab().at(5, 5);
    EXPECT_GT(p.b, 200);
    EXPECT_LT(p.r, 50);

    // Depth decides, not creation order.
    back->GetComponent<Camera>()->depth = 2;
    ASSERT_TRUE(frame());
    p = grab().at(5, 5);
    EXPECT_GT(p.r, 200);

    // A camera that keeps the colour buffer draws over the one before.
    back->GetComponent<Camera>()->clearColorBuffer = false;
    ASSERT_TRUE(frame());
    p = grab().at(5, 5);
    EXPECT_GT(p.b, 200);
    (void)front;
}

TEST_F(WindowRender, FogFadesFarObjectsToTheFogColour) {
    camera(Color::black());
    sun();
    box({0, 0, 30}, {1, 1, 1});
    world->renderSettings().ambient = {1, 1, 1, 1};
    ASSERT_TRUE(frame());
    Pixel near = grab().at(320, 180);
    EXPECT_GT(near.brightness(), 150);
    world->renderSettings().fog = true;
    world->renderSettings().fogColor = {0, 1, 0, 1};
    world->renderSettings().fogStart = 2;
    world->renderSettings().fogEnd = 20;
    ASSERT_TRUE(frame());
    Pixel fogged = grab().at(320, 180);
    EXPECT_GT(fogged.g, 240);
    EXPECT_LT(fogged.r, 20);
}

TEST_F(WindowRender, QualityLevelsSetScaleAntiAliasingAndLights) {
    camera(Color::black());
    for (int i = 0; i < 10; ++i) {
        GameObject* o = world->create("lamp" + std::to_string(i));
        o->transform.localPosition = {static_cast<float>(i) - 5, 1, 0};
        o->AddComponent<Light>();
    }
    box({0, 0, 0}, Color::white());
    ASSERT_GE(QualityPresets::count(), 4);
    ASSERT_EQ(static_cast<int>(world->renderSettings().qualityNames.size()), QualityPresets::count());
    for (int level = 0; level < QualityPresets::count(); ++level) {
        SCOPED_TRACE(level);
        world->renderSettings().qualityLevel = level;
        ASSERT_TRUE(frame());
        QualityPreset q = QualityPresets::forLevel(level);
        EXPECT_EQ(device->renderer().sceneWidth(), static_cast<int>(kWidth * q.renderScale + 0.5f));
        EXPECT_EQ(device->renderer().lastLightCount(), std::min(10, q.maxLights));
        EXPECT_EQ(device->renderer().lastQuality().msaaSamples, q.msaaSamples);
        // A software rasteriser is spared the anti-aliasing.
        EXPECT_EQ(device->renderer().lastSamples(), device->renderer().softwareRasteriser() ? 0 : q.msaaSamples);
        if (level > 0) {
            QualityPreset lower = QualityPresets::forLevel(level - 1);
            EXPECT_TRUE(q.renderScale > lower.renderScale || q.msaaSamples > lower.msaaSamples);
            EXPECT_GT(q.maxLights, lower.maxLights);
        }
    }
    // A level that does not exist falls back to the nearest one, with a line in the log.
    world->renderSettings().qualityLevel = 17;
    ASSERT_TRUE(frame());
    EXPECT_EQ(device->renderer().lastLightCount(), std::min(10, QualityPresets::forLevel(QualityPresets::count() - 1).maxLights));
    EXPECT_TRUE(Log::contains("Quality level 17"));
}

TEST_F(WindowRender, RadialAndVerticalFillsCoverTheirShare) {
    camera(Color::black());
    GameObject* c = canvas();
    GameObject* v = world->create("vertical", c);
    place(v, 0, 0, 600, 900);
    auto* vi = v->AddComponent<Image>();
    vi->type = ImageType::Filled;
    vi->fillMethod = FillMethod::Vertical;
    vi->setFillAmount(0.25f);
    GameObject* r = world->create("radial", c);
    place(r, 1000, 0, 900, 900);
    auto* ri = r->AddComponent<Image>();
    ri->type = ImageType::Filled;
    ri->fillMethod = FillMethod::Radial360;
    ri->setFillAmount(0.5f);
    // Its program is built at the first frame that shows a radial fill: that frame is right.
    r->SetActive(false);
    ASSERT_TRUE(frame());
    r->SetActive(true);
    Frame f = grab();
    // Vertical: pixels 0..200 wide, 0..300 high; a quarter is filled from the bottom.
    EXPECT_TRUE(whiteish(f.at(100, 70)));
    EXPECT_FALSE(whiteish(f.at(100, 80)));
    // Radial from the bottom, clockwise, half: the left half of the circle area is filled.
    int cx = 333 + 150, cy = 150;
    EXPECT_TRUE(whiteish(f.at(cx - 60, cy)));
    EXPECT_FALSE(whiteish(f.at(cx + 60, cy)));
}

} // namespace
