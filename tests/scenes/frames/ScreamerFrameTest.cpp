// Reduced scares as the player sees them: the drawn screamer without its red flash and with a
// still view.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "scenes/look/Screamer.h"
#include "tests/engine/window/WindowFixture.h"

namespace {

struct Drawn {
    double redness = 0;  // mean of red above the other two, over the frame
    double jolt = 0;     // mean change of a pixel from one frame to the next, just after impact
};

class ScreamerFrame : public testsupport::WindowTest {
protected:
    std::vector<std::uint8_t> grab() {
        int w = 0, h = 0;
        return device->capture(*world, w, h);
    }
    static double redness(const std::vector<std::uint8_t>& px) {
        double sum = 0;
        for (std::size_t i = 0; i + 3 < px.size(); i += 4) sum += std::max(0, px[i] - (px[i + 1] + px[i + 2]) / 2);
        return sum / static_cast<double>(px.size() / 4);
    }
    static double change(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        double sum = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) sum += std::abs(a[i] - b[i]);
        return sum / static_cast<double>(a.size());
    }
    void framesFor(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) ASSERT_TRUE(frame());
    }

    Drawn play(int reduced) {
        world->prefs().setInt(pref::kReducedScares, reduced);
        eng::GameObject* s = scenes::look::buildScreamer(*world, nullptr, "screamer" + std::to_string(reduced), 0);
        s->SetActive(true);
        const float impact = scenes::look::screamerImpactTime(0);
        Drawn d;
        framesFor(impact + 0.03f);  // the flash's first blink
        d.redness = redness(grab());
        framesFor(0.25f);
        for (int i = 0; i < 6; ++i) {
            std::vector<std::uint8_t> before = grab();
            frame();
            d.jolt += change(before, grab()) / 6.0;
        }
        world->Destroy(s);
        frame();
        return d;
    }
};

TEST_F(ScreamerFrame, ReducedScaresDrawItWithoutTheRedFlashOrTheShake) {
    const Drawn full = play(0);
    const Drawn calm = play(1);
    EXPECT_GT(full.redness, 1.3 * calm.redness) << "the red flash lights the face";
    EXPECT_GT(full.jolt, 3.0 * calm.jolt) << "the view shakes from frame to frame";
}

} // namespace
