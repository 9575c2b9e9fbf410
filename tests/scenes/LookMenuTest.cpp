// The menu and the ending as they read on a 1280x720 screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "tests/support/FirstStart.h"
#include "tests/support/GameWorld.h"
#include "tests/support/Legible.h"
#include "tests/support/SceneIndex.h"

namespace {


// The Rec. 709 weights, which add up to 1: white gives 1, pure green 0.7152 and pure blue only
// 0.0722. The channels go in as stored, without a gamma conversion, and alpha is left to the
// caller.
float luminance(eng::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

class LookMenu : public ::testing::Test {
protected:
    testing_support::GameWorld game;
    // The screen size and the saved night are in place before the load, so the scene opens with
    // them. It may be called more than once in a test, and each call loads the scene afresh.
    void open(int scene, int saved) {
        game.world.setScreenSize(1280, 720);
        game.world.prefs().setInt(pref::kSave, saved);
        testing_support::pastFirstStart(game.world);
        game.load(scene);
        game.frames(2);
    }
    // The texts a screen is read by must be there, shown or hidden as the scene opens; every
    // other text, named here or not, must be legible too.
    struct Reading {
        // A full path from the canvas down, so a text moved to another parent counts as missing.
        std::string path;
        std::string words;  // empty: any words
        bool shown;         // false: on a screen the scene shows later
    };
    // Two passes: the listed texts are checked for presence, words and whether they show, then the
    // size of every text found in the scene is checked, so one left off the list cannot be too
    // small unnoticed.
    void expectReadings(const std::vector<Reading>& readings) {
        for (const Reading& r : readings) {
            eng::GameObject* o = game.find(r.path);
            // A null pointer stands for "any words". It is called even when nothing was found at
            // the path; the check for null comes after it because o is dereferenced there.
            testing_support::expectLegible(game.world, o, r.path, r.words.empty() ? nullptr : r.words.c_str());
            if (o) {
                EXPECT_EQ(o->activeInHierarchy(), r.shown) << r.path;
            }
        }
        for (eng::Text* t : game.world.findObjectsOfType<eng::Text>(true)) {
            EXPECT_GE(testing_support::pixelsHigh(game.world, *t), testing_support::kLegiblePixels)
                << t->gameObject()->name;
        }
    }
};

TEST_F(LookMenu, TheMenuAndItsScreensSayWhatTheyMustLegibly) {
    // The saved night 6 is what txt_lvl has to read in the list below.
    open(kMenu, 6);
    const std::string menu = "MenuCanvas/gmenu/";
    const std::string left = menu + "mainColumn/";
    const std::string right = menu + "customColumn/";
    const std::string tablet = menu + "extras/SecurityTablet/";
    std::vector<Reading> readings{
        {menu + "title", "", true},
        {menu + "tagline", "", true},
        {left + "nightCaption", "", true},
        {left + "txt_lvl", "6", true},
        {left + "newGame/label", "", true},
        {left + "resumeGame/label", "", true},
        {left + "exit/label", "", true},
        {right + "customNightCaption", "", true},
        {right + "beskText", "", true},
        {tablet + "ui_1/Open/label", "", true},
        {tablet + "cam_tab/cameras0/caption/label", "", false},
        {tablet + "ui_tab/Close/label", "", false},
        {"MenuCanvas/gzaeta/masthead", "", false},
        {"MenuCanvas/gzaeta/headline", "", false},
        {"MenuCanvas/gzaeta/story", "", false},
        {"MenuCanvas/loading/loadingText", "", false},
        {"MenuCanvas/loading/loadingTip", "", false},
    };
    // Each button must carry its own number: customNightStart4/label has to read "4".
    for (int night = 1; night <= 6; ++night) {
        const std::string number = std::to_string(night);
        readings.push_back({right + "customNightStart" + number + "/label", number, true});
    }
    expectReadings(readings);
}

TEST_F(LookMenu, TheEndingSaysWhatItMustLegibly) {
    open(kEnding, 6);  // no deaths stored: the good ending
    expectReadings({
        {"EndingCanvas/happyEnd/title", "", true},
        {"EndingCanvas/happyEnd/story", "", true},
        {"EndingCanvas/BADEnd/title", "", false},
        {"EndingCanvas/BADEnd/story", "", false},
        {"EndingCanvas/loadsc/label", "", true},
    });
}

// A locked night looks locked: its number dims and it says so; an open one does neither.
TEST_F(LookMenu, LockedCustomNightsAreVisiblyDisabled) {
    // With 3 saved, nights 1 to 3 must be open and 4 to 6 locked, so both sides of the limit are
    // tried.
    open(kMenu, 3);
    for (int night = 1; night <= 6; ++night) {
        eng::GameObject* b = game.find("customNightStart" + std::to_string(night));
        ASSERT_NE(b, nullptr);
        // Inside this loop the name hides the fixture's open(), so a scene cannot be opened from
        // here by that name.
        const bool open = night <= 3;
        ASSERT_EQ(b->GetComponent<eng::Button>()->interactable, open);
        eng::GameObject* lock = b->findChild("locked");
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->activeInHierarchy(), !open) << night;
        const eng::Color caption = b->findChild("label")->GetComponent<eng::Text>()->color;
        if (open) {
            EXPECT_GT(luminance(caption), 0.7f) << night;
        } else {
            // Alpha counts here, since a number may be dimmed by fading as well as by a darker
            // colour: a luminance of 0.8 at alpha 0.5 gives 0.4 and passes.
            EXPECT_LT(luminance(caption) * caption.a, 0.45f) << night;
        }
    }
}

TEST_F(LookMenu, ButtonCaptionsStandOutFromTheirButtons) {
    struct Screen {
        int scene;
        std::vector<const char*> buttons;
    };
    const Screen screens[] = {{kMenu, {"newGame", "resumeGame", "exit", "customNightStart1"}}, {kEnding, {"loadsc"}}};
    for (const Screen& screen : screens) {
        // Night 1 is saved, so customNightStart1 is measured as an open button and not as a dimmed
        // one.
        open(screen.scene, 1);
        for (const char* name : screen.buttons) {
            eng::GameObject* b = game.find(name);
            ASSERT_NE(b, nullptr) << name;
            const eng::Color back = b->GetComponent<eng::Image>()->color;
            const eng::Color ink = b->findChild("label")->GetComponent<eng::Text>()->color;
            // The difference is signed, so the caption must be the lighter of the two: on a button
            // of 0.2 it needs more than 0.7, and dark words on a light button fail.
            EXPECT_GT(luminance(ink) - luminance(back), 0.5f) << name;
        }
    }
}

// Each ending's picture is its own: only the shown tableau's camera draws.
TEST_F(LookMenu, OnlyTheShownEndingsSetIsOnScreen) {
    // No deaths must give the good ending, and 13, the first count above 12, the bad one.
    for (int deaths : {0, 13}) {
        // Stored before the scene is opened, so that it is there when the ending is chosen.
        game.world.prefs().setInt(pref::kDeathCount, deaths);
        open(kEnding, 6);
        const char* shown = deaths > 12 ? "BADEnd" : "happyEnd";
        const char* hidden = deaths > 12 ? "happyEnd" : "BADEnd";
        // Fatal, because the camera checks below mean nothing if the other ending is the one
        // showing.
        ASSERT_TRUE(game.find(shown)->activeInHierarchy());
        eng::GameObject* shownCam = game.find("EndingCanvas/" + std::string(shown) + "/set/camera");
        eng::GameObject* hiddenCam = game.find("EndingCanvas/" + std::string(hidden) + "/set/camera");
        ASSERT_NE(shownCam, nullptr);
        ASSERT_NE(hiddenCam, nullptr);
        EXPECT_TRUE(shownCam->activeInHierarchy());
        EXPECT_FALSE(hiddenCam->activeInHierarchy());
        // Asks only that there is a main camera at all, not which one it is.
        EXPECT_EQ(eng::Camera::main() == nullptr, false);
        // The tableau's camera draws over the scene's plain one.
        EXPECT_GT(shownCam->GetComponent<eng::Camera>()->depth, game.find("EndingCamera")->GetComponent<eng::Camera>()->depth);
    }
}

// The menu clicks under the finger and hums behind; its fog is its own and does not
// follow the player into the office.
TEST_F(LookMenu, TheMenuIsHeardAndItsFogStaysThere) {
    // With 3 saved, night 2 is open and its button takes the tap below.
    open(kMenu, 3);
    EXPECT_TRUE(game.world.renderSettings().fog);
    // At least once is enough for the hum, while the click below must sound exactly once.
    EXPECT_GE(game.world.audio().timesPlayed("ambience_hall"), 1);
    ASSERT_TRUE(game.tap("customNightStart2"));
    EXPECT_EQ(game.world.audio().timesPlayed("monitor_switch"), 1);
    game.frames(2);
    // Fatal, so that the fog is judged in the night that was started: had the scene not changed,
    // the last check would be reading the menu's own fog.
    ASSERT_EQ(game.world.activeSceneIndex(), scene::kCustomNight.index);
    EXPECT_FALSE(game.world.renderSettings().fog);
}

} // namespace
