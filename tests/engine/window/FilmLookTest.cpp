// The film look over the 3D view: the same picture with it and without it apart from the
// effects themselves, the costly parts dropped by the lower quality levels, and the UI left
// as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/gl/PngWriter.h"
#include "engine/ui/Image.h"
#include "tests/engine/window/DrawTest.h"

using namespace eng;

namespace {

class FilmLook : public testsupport::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        if (IsSkipped()) return;
        GameObject* c = camera({0.45f, 0.45f, 0.45f});
        cam = c->GetComponent<Camera>();
        sun();
        // A lamp: small and glowing, in the middle of a grey wall.
        GameObject* lamp = box({0, 0, 2}, {1, 1, 1});
        lamp->transform.localScale = {0.6f, 0.6f, 0.6f};
        lamp->GetComponent<MeshRenderer>()->material->emission = {1, 1, 1};
        // A white UI square in a corner.
        GameObject* ui = canvas();
        GameObject* square = world->create("square", ui);
        place(square, 20, 20, 120, 120);
        square->AddComponent<Image>()->color = Color::white();
    }
    testsupport::Frame shot(bool look) {
        world->renderSettings().post.on = look;
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(frame());
        return grab();
    }
    // Mean brightness of a square of pixels around (x, y).
    static double mean(const testsupport::Frame& f, int x, int y, int half = 6) {
        double sum = 0;
        int n = 0;
        for (int j = y - half; j <= y + half; ++j)
            for (int i = x - half; i <= x + half; ++i, ++n) sum += f.at(i, j).brightness();
        return sum / n;
    }
    void quality(int level) { world->renderSettings().qualityLevel = level; }

    Camera* cam = nullptr;
    static constexpr int kW = kWidth, kH = kHeight;
};

TEST_F(FilmLook, DarkensTheCornersAndKeepsTheMiddleAndTheUi) {
    quality(3);
    const testsupport::Frame plain = shot(false), film = shot(true);
    EXPECT_TRUE(device->renderer().lastPost());
    const double cornerPlain = mean(plain, kW - 12, kH - 12), cornerFilm = mean(film, kW - 12, kH - 12);
    EXPECT_LT(cornerFilm, cornerPlain * 0.8) << "the vignette";
    // Between the lamp and the edge, away from both: only the grade and the grain.
    const double midPlain = mean(plain, kW / 2 - 110, kH / 2), midFilm = mean(film, kW / 2 - 110, kH / 2);
    EXPECT_NEAR(midFilm, midPlain, midPlain * 0.12);
    // The UI is drawn after the look, untouched.
    EXPECT_EQ(film.at(40, 40).brightness(), plain.at(40, 40).brightness());
}

TEST_F(FilmLook, TheLampGlowsAtHighAndTheLowLevelsLayNothingOver) {
    struct Case {
        int level;
        bool glow;
        bool look;
    };
    for (Case c : {Case{3, true, true}, Case{2, false, true}, Case{1, false, false}, Case{0, false, false}}) {
        SCOPED_TRACE(c.level);
        quality(c.level);
        const testsupport::Frame plain = shot(false), film = shot(true);
        // FILM_LOOK_SHOTS=DIR writes both pictures of each level, to look at side by side.
        if (const char* dir = std::getenv("FILM_LOOK_SHOTS")) {
            std::string err;
            const std::string level = std::to_string(c.level);
            eng::PngWriter::write(std::string(dir) + "/film" + level + ".png", kW, kH, film.raw(), true, err);
            eng::PngWriter::write(std::string(dir) + "/plain" + level + ".png", kW, kH, plain.raw(), true, err);
        }
        // Medium's look is laid over on a software rasteriser too, as here under Xvfb.
        const bool look = c.look;
        EXPECT_EQ(device->renderer().lastPost(), look);
        // Just beside the lamp against the wall further off, both clear of the vignette: the
        // grade and the grain darken both alike, the glow only the one beside the lamp.
        auto besideOverFar = [](const testsupport::Frame& f) { return mean(f, kW / 2 + 42, kH / 2, 3) / mean(f, kW / 2 + 150, kH / 2); };
        const double raised = besideOverFar(film) / besideOverFar(plain);
        if (c.glow)
            EXPECT_GT(raised, 1.025);
        else
            EXPECT_LT(raised, 1.01);
        if (!look) {
            int differing = 0;
            for (std::size_t i = 0; i < plain.raw().size(); ++i) differing += plain.raw()[i] != film.raw()[i];
            EXPECT_EQ(differing, 0) << "the low levels lay nothing over the picture";
        }
    }
}

// A grade, not a tint: the dark parts turn cold and the lamp warm, at each level with the look.
TEST_F(FilmLook, TheShadowsGoColdAndTheLampWarm) {
    cam->clearColor = Color::black();
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        quality(level);
        const testsupport::Frame plain = shot(false), film = shot(true);
        // The black background above the lamp, clear of the vignette; the lamp's face.
        const testsupport::Pixel dark = film.at(kW / 2, kH - 20), lamp = film.at(kW / 2, kH / 2);
        const testsupport::Pixel lampPlain = plain.at(kW / 2, kH / 2);
        EXPECT_EQ(plain.at(kW / 2, kH - 20).b, plain.at(kW / 2, kH - 20).r) << "the scene itself is neutral there";
        EXPECT_EQ(lampPlain.r, lampPlain.b);
        EXPECT_GE(dark.b - dark.r, 5) << "black is lifted towards blue";
        EXPECT_GE(lamp.r - lamp.b, 12) << "the lamp's white turns warm";
    }
}

TEST_F(FilmLook, AMonitorsPictureHasScanlines) {
    quality(3);
    // How much neighbouring rows differ, on average, in a band of the grey wall.
    auto rowRipple = [](const testsupport::Frame& f) {
        double sum = 0;
        for (int y = 60; y < 120; ++y) sum += std::abs(mean(f, 150, y, 0) + mean(f, 151, y, 0) - mean(f, 150, y + 1, 0) - mean(f, 151, y + 1, 0));
        return sum / 60;
    };
    cam->monitorPicture = false;
    const double room = rowRipple(shot(true));
    cam->monitorPicture = true;
    const double monitor = rowRipple(shot(true));
    EXPECT_GT(monitor, room + 8);
}

} // namespace
