// The in-scene settings panel: the sensitivity slider and the quality row.
#include <gtest/gtest.h>

#include <optional>

#include "ControlsWorld.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Slider.h"
#include "game/PrefKeys.h"
#include "game/controls/Settings.h"
#include "tests/support/CaseName.h"

namespace {

using namespace controls_test;
using testing_support::PrintTo;

// Opens a settings box in a running controls world and checks what it shows, stores and applies.
// The box is built inactive so that a test can fill the preferences first; open() then activates
// it and steps the frame in which they are read. A slider move goes through the change event to
// sensCamera, which stores the value and has the first-person controller read its sensitivities
// again. A quality level goes to the preferences, to the render settings and to the row of labels,
// where these two colours tell the marked label from the others.
constexpr eng::Color kRed{255, 0, 0, 1};
constexpr eng::Color kWhite{255, 255, 255, 1};

struct SettingsPanel : ControlsWorld {
    Settings* settings = nullptr;
    eng::Slider* slider = nullptr;
    std::vector<eng::Image*> lights;

    // `labels` can be lower than the number of quality levels, to test a level that has no label.
    explicit SettingsPanel(int labels = 4) {
        eng::GameObject* box = w.create("settings");
        box->SetActive(false);  // starts when opened, after the body
        settings = box->AddComponent<Settings>();
        eng::GameObject* s = w.create("setCam", box);
        s->AddComponent<eng::RectTransform>();
        slider = s->AddComponent<eng::Slider>();
        slider->minValue = 0.05f;
        slider->maxValue = 3.0f;
        slider->onValueChanged.addForwarding(settings, &Settings::sensCamera);
        settings->setCam = slider;
        for (int i = 0; i < labels; ++i) {
            lights.push_back(w.create("light" + std::to_string(i), box)->AddComponent<eng::Image>());
            // Both lists get the same images in the same order, so lights[i] is the label of level
            // i.
            settings->txtLights.emplace_back(lights.back());
        }
    }
    void open() {
        settings->gameObject()->SetActive(true);
        frames(1);
    }
};

TEST(Settings, TheSliderShowsItsOwnDefaultWithoutStoringItWhileTheControllerUsesOne) {
    SettingsPanel p;
    p.open();
    EXPECT_FLOAT_EQ(p.slider->value(), 0.4f);
    // The slider shows 0.4 while the controller uses 1. Storing the shown value would change the
    // look speed at the next read although nobody moved the slider.
    EXPECT_FALSE(p.w.prefs().hasKey(pref::kSens0));
    EXPECT_FLOAT_EQ(p.fpc->RotationSpeed, 1.0f);
}

TEST(Settings, TheSliderShowsTheStoredSensitivityWithoutWritingIt) {
    SettingsPanel p;
    p.w.prefs().setFloat(pref::kSens0, 1.7f);
    int changes = 0;
    // Added before open(), so a change event raised while the stored value is put on the slider
    // would be counted.
    p.slider->onValueChanged.add([&changes](float) { ++changes; });
    p.open();
    EXPECT_FLOAT_EQ(p.slider->value(), 1.7f);
    EXPECT_EQ(changes, 0) << "showing the value is not moving the slider";
}

TEST(Settings, MovingTheSliderStoresFingerLookAndRereadsBothWhileTheJoystickKeepsItsDefault) {
    SettingsPanel p;
    p.open();
    p.slider->setValue(2.0f);
    EXPECT_FLOAT_EQ(p.w.prefs().getFloat(pref::kSens0, 0), 2.0f);
    EXPECT_FLOAT_EQ(p.fpc->RotationSpeed, 2.0f);
    // Both sensitivities are read again, but the joystick's has no stored value and so comes back
    // as its default.
    EXPECT_FLOAT_EQ(p.fpc->RotationShoot, 0.02f);
    EXPECT_FALSE(p.w.prefs().hasKey(pref::kSens1));
}

// An empty `stored` leaves the preference unset; `applied` is the level expected both in the
// render settings and in the store.
struct Quality {
    const char* name;
    int labels;
    std::optional<int> stored;
    int applied;
    int red;  // -1: none
};

class QualityAtStart : public ::testing::TestWithParam<Quality> {};

TEST_P(QualityAtStart, IsAppliedStoredAndMarked) {
    const Quality& c = GetParam();
    SettingsPanel p(c.labels);
    if (c.stored) p.w.prefs().setInt(pref::kQuality, *c.stored);
    // Starts from another rate, so the 60 checked below must come from opening the panel.
    p.w.renderSettings().targetFrameRate = 30;
    p.open();
    EXPECT_EQ(p.w.renderSettings().qualityLevel, c.applied);
    // The fallback of -1 is no level, so a value that was never written cannot pass.
    EXPECT_EQ(p.w.prefs().getInt(pref::kQuality, -1), c.applied);
    EXPECT_EQ(p.w.renderSettings().targetFrameRate, 60);
    for (int i = 0; i < c.labels; ++i) EXPECT_EQ(p.lights[static_cast<std::size_t>(i)]->color, i == c.red ? kRed : kWhite) << i;
}

// Level 3 with two labels is still applied and stored, only without a mark. An unknown 9 becomes
// 1, and the store is corrected along with it.
INSTANTIATE_TEST_SUITE_P(Cases, QualityAtStart,
                         ::testing::Values(Quality{"nothingStoredIsLow", 4, {}, 1, 1},
                                           Quality{"storedHigh", 4, 3, 3, 3},
                                           Quality{"beyondTheLabelsMarksNothing", 2, 3, 3, -1},
                                           Quality{"unknownLevelFallsBackToLow", 4, 9, 1, 1}),
                         testing_support::ByName{});

TEST(Settings, AQualityButtonMovesTheMark) {
    SettingsPanel p;
    p.open();
    // Opening with nothing stored has marked label 1, so the old mark must be cleared as well as
    // the new one set.
    p.settings->QualitySet(0);
    EXPECT_EQ(p.lights[0]->color, kRed);
    EXPECT_EQ(p.lights[1]->color, kWhite);
    EXPECT_EQ(p.w.prefs().getInt(pref::kQuality, -1), 0);
}

} // namespace
