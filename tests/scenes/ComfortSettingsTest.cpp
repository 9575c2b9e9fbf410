// The player's own settings as they play out: the volumes in the mixer, the subtitles, the
// reduced scares, and the warning of a first start.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/office/CCTV.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/Screamer.h"
#include "tests/support/CaseName.h"
#include "tests/support/FirstStart.h"
#include "tests/support/GameWorld.h"

namespace {

using testing_support::PrintTo;

// Ends in a slash so that a child's path can be appended. The full path singles out one object
// where a bare name such as "openSettings" would not say which is meant.
constexpr const char* kSettings = "MenuCanvas/settings/";

// What the mixer is handed for a source this frame: its loudness, or -1 when it is silent.
float heard(const eng::World& world, const eng::AudioSource* s) {
    // The cast is there to reach the audio system from a const world; the loop itself only reads
    // the voices.
    for (const eng::Voice& v : const_cast<eng::World&>(world).audio().lastVoices())
        if (v.id == s->voiceId()) return v.volume;
    // Kept apart from 0 on purpose: a source playing at volume 0 still has a voice and gives 0,
    // while one with no voice in the list gives -1.
    return -1.0f;
}

// GoogleTest builds a new fixture for each test and each parameter, so settings stored by one case
// do not reach the next. Within a test the store outlives game.load, which lets a test write a
// setting first and then load the scene that reads it.
class Comfort : public ::testing::Test {
protected:
    testing_support::GameWorld game;

    void openMenu() { testing_support::openMenuPastFirstStart(game); }
    // A path that finds nothing fails the test as well as returning false, so
    // EXPECT_FALSE(shown(...)) cannot pass on a misspelt name.
    bool shown(const std::string& path) const {
        eng::GameObject* o = game.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    // Looped, so that the clip cannot run out between two measurements. The sources made here
    // share one clip and differ in name and bus, which leaves the bus as the cause of any
    // difference in loudness.
    eng::AudioSource* playing(const char* name, eng::AudioBus bus) {
        eng::AudioSource* s = kit_speaker(name);
        s->bus = bus;
        s->loop = true;
        s->Play();
        return s;
    }
    eng::AudioSource* kit_speaker(const char* name) {
        return scenes::kit::speaker(game.world, nullptr, name, "ambience_hall");
    }
};

// The name is also the slider's object name: the test appends it to the panel's path to find what
// to touch.
struct SliderCase {
    const char* name;
    eng::AudioBus bus;
    std::string_view key;
};

class EachSlider : public Comfort, public ::testing::WithParamInterface<SliderCase> {};

// A touch in the middle of a slider halves what its bus plays, and only its bus.
TEST_P(EachSlider, ChangesWhatTheMixerPlaysForItsBusAloneAndIsStored) {
    const SliderCase& c = GetParam();
    openMenu();
    eng::AudioSource* music = playing("musicUnderTest", eng::AudioBus::Music);
    eng::AudioSource* effects = playing("effectsUnderTest", eng::AudioBus::Effects);
    eng::AudioSource* voice = playing("voiceUnderTest", eng::AudioBus::Voice);
    // heard() reads the voices of the last frame, so the new sources need a frame before they can
    // be measured.
    game.frames(1);
    // The starting point: all three at full, so a later 0.5 can only come from the touch.
    for (eng::AudioSource* s : {music, effects, voice}) ASSERT_NEAR(heard(game.world, s), 1.0f, 1e-4f);

    ASSERT_TRUE(game.tap("openSettings"));
    ASSERT_TRUE(game.tap(std::string(kSettings) + "settingsPanel/" + c.name));
    // For the voice slider this expects music 1.0, effects 1.0 and voice 0.5. The tolerance of
    // 0.02 leaves room for a touch slightly off the exact middle.
    for (eng::AudioSource* s : {music, effects, voice})
        EXPECT_NEAR(heard(game.world, s), s->bus == c.bus ? 0.5f : 1.0f, 0.02f) << s->gameObject()->name;
    // With nothing stored the fallback of -1 comes back, far from 0.5, so a slider that changes
    // the sound without saving it fails here.
    EXPECT_NEAR(game.world.prefs().getFloat(c.key, -1.0f), 0.5f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Sliders, EachSlider,
                         ::testing::Values(SliderCase{"musicVolume", eng::AudioBus::Music, pref::kMusicVolume},
                                           SliderCase{"effectsVolume", eng::AudioBus::Effects, pref::kEffectsVolume},
                                           SliderCase{"voiceVolume", eng::AudioBus::Voice, pref::kVoiceVolume}),
                         testing_support::ByName{});

// The pause mutes through the global volume; resuming brings back the player's level, not full.
TEST_F(Comfort, ThePauseMultipliesTheStoredVolumesAndResumingKeepsThem) {
    // Stored before the load, so the office starts with them. The two levels differ, so a volume
    // applied to the wrong bus would show.
    game.world.prefs().setFloat(pref::kMusicVolume, 0.4f);
    game.world.prefs().setFloat(pref::kVoiceVolume, 0.0f);
    game.load(scene::kOffice.index);
    game.frames(2);
    eng::AudioSource* hum = game.find("souns/hum")->GetComponent<eng::AudioSource>();
    eng::AudioSource* call = CCTV::instance->telehp_aud;
    ASSERT_TRUE(call->isPlaying());
    const float level = heard(game.world, hum);
    // The setting scales what the mixer gets and leaves the source's own volume alone: a source at
    // 0.5 would be heard at 0.5 * 0.4 = 0.2.
    EXPECT_NEAR(level, hum->volume * 0.4f, 1e-4f);
    // The call must still have a voice, at volume 0; a stopped call would give -1 and fail.
    EXPECT_NEAR(heard(game.world, call), 0.0f, 1e-6f) << "voices at nought";
    ASSERT_TRUE(game.tap("pauseOn"));
    // Either form of silence will do during the pause: a voice at 0, or no voice at all (-1).
    EXPECT_LE(heard(game.world, hum), 0.0f);
    ASSERT_TRUE(game.tap("pauseOff"));
    EXPECT_NEAR(heard(game.world, hum), level, 1e-4f);
}

struct SubtitleCase {
    const char* name;
    int stored;
    bool wordsShown;
};

class Subtitles : public Comfort, public ::testing::WithParamInterface<SubtitleCase> {};

TEST_P(Subtitles, TheTelephoneWordsFollowTheSetting) {
    game.world.prefs().setInt(pref::kSubtitles, GetParam().stored);
    game.load(scene::kOffice.index);
    game.frames(1);
    eng::AudioSource* call = CCTV::instance->telehp_aud;
    bool everShown = false;
    // At most 720 frames, fewer if the call ends first. The words are looked for after each frame,
    // and one sighting is enough.
    for (int i = 0; i < 60 * 12 && call->isPlaying(); ++i) {
        game.frames(1);
        everShown = everShown || shown("callSubtitle");
    }
    EXPECT_EQ(everShown, GetParam().wordsShown);
}

INSTANTIATE_TEST_SUITE_P(Settings, Subtitles,
                         ::testing::Values(SubtitleCase{"on by default", pref::kSubtitlesDefault, true},
                                           SubtitleCase{"off", 0, false}),
                         testing_support::ByName{});

// On the settings page and the links page, at a narrow and a wide shape: each control whole on
// the screen and apart from every other.
TEST_F(Comfort, TheSettingsAndLinksPagesKeepTheirControlsApart) {
    // One shape is 4:3, the other 13:6. The size is set before the menu is opened, and the menu is
    // opened anew for each shape.
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{2340, 1080}}) {
        game.world.setScreenSize(w, h);
        openMenu();
        ASSERT_TRUE(game.tap("openSettings"));
        for (const char* page : {"settingsPanel", "linksPanel"}) {
            // The links page is opened from the settings page, so "settingsPanel" has to come
            // first in the list.
            if (std::string(page) == "linksPanel") {
                ASSERT_TRUE(game.tap("openLinks"));
            }
            std::vector<eng::Rect> rects;
            std::vector<std::string> names;
            // The page's controls are its own children.
            for (eng::GameObject* o : game.find(page)->children()) {
                // Hidden children and those that are neither button nor slider are left out, so a
                // label or a backdrop may lie under a control.
                if (!o->activeInHierarchy() || (!o->GetComponent<eng::Button>() && !o->GetComponent<eng::Slider>())) continue;
                rects.push_back(o->GetComponent<eng::RectTransform>()->screenRect());
                names.push_back(o->name);
            }
            // Without this a page that yielded no controls would pass, since the loops below would
            // have nothing to check.
            ASSERT_GE(rects.size(), 8u) << page;
            for (std::size_t i = 0; i < rects.size(); ++i) {
                const eng::Rect& r = rects[i];
                // The far edges may pass the screen by half a pixel, for rounding; the near edges
                // may not go below 0.
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= w + 0.5f && r.y + r.h <= h + 0.5f) << names[i] << " at " << w;
                // Starting at i + 1 compares each pair once and no control with itself: 8 controls
                // make 28 pairs.
                for (std::size_t j = i + 1; j < rects.size(); ++j)
                    EXPECT_FALSE(r.overlaps(rects[j])) << names[i] << " overlaps " << names[j] << " at " << w;
            }
        }
    }
}

// Back closes the page on top, one page a press, then nothing more.
TEST_F(Comfort, TheBackKeyClosesTheOpenPagesOneAtATime) {
    openMenu();
    ASSERT_TRUE(game.tap("openSettings"));
    ASSERT_TRUE(game.tap("openLinks"));
    // The press is taken up during a frame, so one is run before looking at the pages.
    game.world.input().pressBack();
    game.frames(1);
    EXPECT_FALSE(shown("linksPanel"));
    EXPECT_TRUE(shown("settingsPanel"));
    game.world.input().pressBack();
    game.frames(1);
    EXPECT_FALSE(shown("settingsPanel"));
    EXPECT_TRUE(shown("gmenu"));
}

TEST_F(Comfort, TheSwitchesFlipTheirSettingsAndSaySo) {
    openMenu();
    ASSERT_TRUE(game.tap("openSettings"));
    // Looks the text up afresh on each call and returns a copy, so a value read before a tap is
    // not changed by it.
    auto state = [&](const char* name) {
        return game.find(name)->findChild("state")->GetComponent<eng::Text>()->text;
    };
    EXPECT_EQ(state("toggleSubtitles"), "On");
    EXPECT_EQ(state("toggleReducedScares"), "Off");
    ASSERT_TRUE(game.tap("toggleSubtitles"));
    ASSERT_TRUE(game.tap("toggleReducedScares"));
    EXPECT_EQ(state("toggleSubtitles"), "Off");
    EXPECT_EQ(state("toggleReducedScares"), "On");
    // The fallback of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(game.world.prefs().getInt(pref::kSubtitles, -1), 0);
    EXPECT_EQ(game.world.prefs().getInt(pref::kReducedScares, -1), 1);
}

// reduced is the value put in the store; the other three are what the screamer must then do,
// shriek being the volume set on its source.
struct ScareCase {
    const char* name;
    int reduced;
    bool flashes;
    bool shakes;
    float shriek;
};

class ReducedScares : public Comfort, public ::testing::WithParamInterface<ScareCase> {};

// Through the whole screamer: whether the red flash ever lights and the view ever moves.
TEST_P(ReducedScares, TakeTheFlashAndTheShakeOutOfTheScreamer) {
    const ScareCase& c = GetParam();
    game.world.prefs().setInt(pref::kReducedScares, c.reduced);
    game.load(scene::kOffice.index);
    game.frames(1);
    // The variants run one after another in the same office, each destroyed before the next is
    // built under the same name. The flash and view found below belong to the screamer and are not
    // used after that.
    for (int variant = 0; variant < scenes::look::kScreamerVariants; ++variant) {
        eng::GameObject* s = scenes::look::buildScreamer(game.world, nullptr, "screamerUnderTest", variant);
        eng::GameObject* flash = s->findChild("flash");
        eng::Transform& view = s->findChild("view")->transform;
        s->SetActive(true);
        bool lit = false;
        float moved = 0.0f;
        // Steps t by a sixtieth of a second per frame, so a length of 2 s would take about 120
        // frames.
        for (float t = 0; t < scenes::look::kScreamerSeconds; t += 1.0f / 60.0f) {
            game.frames(1);
            lit = lit || flash->activeInHierarchy();
            // Absolute values are added so that a tilt one way cannot cancel a shift the other
            // way, and the largest sum is kept. The rotation's x and z are 0 for an unturned view;
            // a turn about y alone is not counted.
            moved = std::max(moved, std::fabs(view.localRotation.x) + std::fabs(view.localRotation.z) +
                                        std::fabs(view.localPosition.x));
        }
        EXPECT_EQ(lit, c.flashes) << "variant " << variant;
        EXPECT_EQ(moved > 1e-3f, c.shakes) << "variant " << variant;
        EXPECT_NEAR(s->findChild("shriek")->GetComponent<eng::AudioSource>()->volume, c.shriek, 1e-4f);
        game.world.Destroy(s);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, ReducedScares,
                         ::testing::Values(ScareCase{"full", 0, true, true, 1.0f},
                                           ScareCase{"reduced", 1, false, false, 0.4f}),
                         testing_support::ByName{});

// The menu's stuttering lamp holds steady with reduced scares, from the moment it is chosen.
TEST_F(Comfort, ReducedScaresStopTheMenuLampStrobingAtOnce) {
    openMenu();
    // Runs all 480 frames even after the lamp has gone out, so both calls watch for the same
    // length of time.
    auto goesOut = [&] {
        bool out = false;
        for (int i = 0; i < 60 * 8; ++i) {
            game.frames(1);
            out = out || !shown("corridor/lampMiddle/light");
        }
        return out;
    };
    // Shows that the lamp does go out within this span; without it, the steady lamp below would
    // prove nothing.
    EXPECT_TRUE(goesOut());
    ASSERT_TRUE(game.tap("openSettings"));
    ASSERT_TRUE(game.tap("toggleReducedScares"));
    // The menu is not loaded again after the tap, so the running lamp itself must take up the
    // setting, from the first frame watched.
    EXPECT_FALSE(goesOut());
}

// Loads the menu directly, because openMenu() goes past the first start and with it the warning.
TEST_F(Comfort, AFirstStartWarnsForAFewSecondsOnceAndCoversNoControl) {
    game.load(scene::kMenu.index);
    game.frames(1);
    ASSERT_TRUE(shown("scareNotice"));
    const eng::Rect notice = game.find("scareNotice")->GetComponent<eng::RectTransform>()->screenRect();
    for (eng::Button* b : game.world.findObjectsOfType<eng::Button>()) {
        // The warning's own buttons lie on it and would count as covered.
        if (b->gameObject()->parent() == game.find("scareNotice")) continue;
        EXPECT_FALSE(notice.overlaps(b->gameObject()->GetComponent<eng::RectTransform>()->screenRect()))
            << b->gameObject()->name;
    }
    // The two waits bracket the end: still there after 7.5 s, gone by 8.5 s.
    game.seconds(7.5);
    EXPECT_TRUE(shown("scareNotice")) << "a few seconds";
    game.seconds(1.0);
    EXPECT_FALSE(shown("scareNotice"));
    // This stored mark is what outlasts the scene, so the second load below shows no warning.
    EXPECT_EQ(game.world.prefs().getInt(pref::kScareNotice, -1), 1);
    game.load(scene::kMenu.index);
    game.frames(1);
    EXPECT_FALSE(shown("scareNotice"));
}

TEST_F(Comfort, TheWarningsLinkOpensTheSettingsAndMakesWay) {
    game.load(scene::kMenu.index);
    game.frames(1);
    // The full path picks the link inside the warning, not the menu's own way to the settings.
    ASSERT_TRUE(game.tap(std::string(kSettings) + "scareNotice/openSettings"));
    EXPECT_TRUE(shown("settingsPanel"));
    EXPECT_FALSE(shown("scareNotice"));
    // The page must take touches as well as show: a warning still lying over it could catch this
    // tap.
    ASSERT_TRUE(game.tap("toggleReducedScares"));
    EXPECT_EQ(game.world.prefs().getInt(pref::kReducedScares, -1), 1);
}

} // namespace
