// Every control of the office answers a tap with something heard and something seen, and a
// refused action says so instead of going quiet. Taps go through the real pointer routing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/office/CCTV.h"
#include "game/office/CameraView.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"
#include "tests/support/GameWorld.h"
#include "tests/support/CaseName.h"
#include "tests/support/SceneIndex.h"

namespace {

using testing_support::PrintTo;


// A step is a path to tap, or "wait S".
struct Action {
    const char* name;
    std::vector<std::string> steps;
    const char* sound;
    // Takes the world as an argument because the table is built before any test has one.
    std::function<bool(testing_support::GameWorld&)> seen;
};

// A path that finds nothing reads as hidden, just like an inactive object.
bool shown(testing_support::GameWorld& g, const char* path) {
    eng::GameObject* o = g.find(path);
    return o && o->activeInHierarchy();
}

// Runs the steps in order and stops at the first tap that fails. A fatal assertion leaves just
// this function, so the caller has to look at HasFatalFailure before it goes on.
void perform(testing_support::GameWorld& g, const std::vector<std::string>& steps) {
    for (const std::string& s : steps) {
        // A match at position 0 marks a wait, and the prefix's five characters are cut off: "wait
        // 0.5" steps the game by 0.5 s.
        if (s.rfind("wait ", 0) == 0)
            g.seconds(std::stod(s.substr(5)));
        else
            ASSERT_TRUE(g.tap(s)) << s;
    }
}

class OfficeFeedback : public ::testing::TestWithParam<Action> {
protected:
    testing_support::GameWorld game;
    OfficeFeedback() {
        game.load(kNightOne);
        game.frames(1);
        // Holds the Vorlan where he is, so that his moves don't disturb the taps under test.
        CCTV::instance->otrav = true;
    }
};

TEST_P(OfficeFeedback, IsHeardAndSeen) {
    const Action& a = GetParam();
    ASSERT_FALSE(a.steps.empty());
    // The last step is the action under test and is held back; the earlier ones set it up. For
    // LeftDoor those are the turn and the half-second wait, and the tap on the door is measured
    // alone. The check above keeps end() - 1 valid.
    std::vector<std::string> before(a.steps.begin(), a.steps.end() - 1);
    perform(game, before);
    if (HasFatalFailure()) return;
    // Counted after the setup, so sounds of the earlier steps stay out of it. The last tap has to
    // add exactly one: a double play fails just as silence does.
    const int heard = game.world.audio().timesPlayed(a.sound);
    ASSERT_TRUE(game.tap(a.steps.back())) << a.steps.back();
    game.seconds(0.6);
    EXPECT_EQ(game.world.audio().timesPlayed(a.sound), heard + 1) << a.sound;
    EXPECT_TRUE(a.seen(game));
}

// The door and the light are tapped after a turn to their side. EmptyShelf taps five times: four
// drinks bring rom to 4, and the fifth is refused and leaves it there.
const Action kActions[] = {
    {"TurnLeft", {"OnLeftButtonClick"}, "footstep", [](auto& g) { return RoomControls::instance->camPos == -1 && shown(g, "leftButton"); }},
    {"TurnRight", {"OnRightButtonClick"}, "footstep", [](auto& g) { return RoomControls::instance->camPos == 1 && shown(g, "rightButton"); }},
    {"LeftDoor", {"OnLeftButtonClick", "wait 0.5", "leftDoor"}, "door",
     [](auto& g) { return g.find("game/leftDoor/panel")->transform.localPosition.y < 2.0f; }},
    {"RightLight", {"OnRightButtonClick", "wait 0.5", "rightLight"}, "light_buzz",
     [](auto& g) { return shown(g, "game/rightLight/beam"); }},
    {"MonitorUp", {"OnOpenTVClick"}, "monitor_up", [](auto& g) { return g.find("roomCamera")->transform.forward().y < -0.3f; }},
    {"CameraSwitch", {"OnOpenTVClick", "wait 2", "ToggleCamera3"}, "monitor_switch",
     [](auto&) { return CCTV::instance->cameras[3]->camera->enabled(); }},
    {"MonitorDown", {"OnOpenTVClick", "wait 2", "OnCloseTVClick"}, "monitor_down", [](auto& g) { return shown(g, "roomCanvas"); }},
    {"Drink", {"energyButton"}, "drink", [](auto& g) { return !shown(g, "rom_bottle3"); }},
    {"EmptyShelf", {"energyButton", "energyButton", "energyButton", "energyButton", "energyButton"}, "refusal",
     [](auto&) { return EnergyGG::instance->rom == 4; }},
    {"Help", {"tutorButton"}, "monitor_switch", [](auto& g) { return shown(g, "tutorHelp"); }},
};

INSTANTIATE_TEST_SUITE_P(Controls, OfficeFeedback, ::testing::ValuesIn(kActions),
                         testing_support::ByName{});

class OfficeSounds : public ::testing::Test {
protected:
    testing_support::GameWorld game;
    // Dereferences whatever it finds, so call it after the subtitle is known to be shown.
    std::string callWords() { return game.find("callSubtitle")->findChild("line")->GetComponent<eng::Text>()->text; }
    // Night 0 leaves the store as it is. A higher one is saved before the load, because the scene
    // takes its night from pref::kSave as it opens.
    void open(int scene, int night) {
        if (night > 0) game.world.prefs().setInt(pref::kSave, night);
        game.load(scene);
        game.frames(1);
        CCTV::instance->otrav = true;
    }
};

// A turn still settling refuses the next one, and the chair stays quiet for it.
TEST_F(OfficeSounds, OnlyATurnTakenScrapesTheChair) {
    open(kNightOne, 0);
    ASSERT_TRUE(game.tap("OnLeftButtonClick"));
    // Sent with no wait, while the first turn still settles. The tap counts as delivered even
    // though the turn is refused, so the refusal shows in camPos and in the footstep count.
    ASSERT_TRUE(game.tap("OnLeftButtonClick"));
    game.seconds(0.6);
    EXPECT_EQ(RoomControls::instance->camPos, -1);
    EXPECT_EQ(game.world.audio().timesPlayed("footstep"), 1);
}

TEST_F(OfficeSounds, AnEmptyShelfRefusesWithoutADrink) {
    open(kNightOne, 0);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(game.tap("energyButton"));
    EXPECT_EQ(game.world.audio().timesPlayed("drink"), 4);
    EXPECT_EQ(game.world.audio().timesPlayed("refusal"), 1);
}

// The call rings with the handset's lamp blinking, then the voice speaks under the night's
// words; the words go when the voice stops.
TEST_F(OfficeSounds, TheTelephoneRingsThenSpeaksTheNightsWords) {
    open(kNightOne, 0);
    eng::AudioSource* call = CCTV::instance->telehp_aud;
    ASSERT_TRUE(call && call->isPlaying());
    eng::Material* lamp = game.find("game/telephone/callLamp")->GetComponent<eng::MeshRenderer>()->material.get();
    std::vector<float> glow;
    // Eight samples an eighth of a second apart cover the first second, all of it ringing. A
    // steady lamp would make the least and greatest values equal.
    for (int i = 0; i < 8; ++i) {
        game.seconds(0.125);
        glow.push_back(lamp->emission.r);
        EXPECT_FALSE(shown(game, "callSubtitle"));
    }
    EXPECT_NE(*std::min_element(glow.begin(), glow.end()), *std::max_element(glow.begin(), glow.end()));
    // About 7 s in, the ringing is over and the voice is speaking.
    game.seconds(6.0);
    ASSERT_TRUE(shown(game, "callSubtitle"));
    EXPECT_EQ(callWords().rfind("Hello?", 0), 0u);
    game.seconds(12.0);
    EXPECT_FALSE(call->isPlaying());
    EXPECT_FALSE(shown(game, "callSubtitle"));
}

TEST_F(OfficeSounds, EachNightHasItsOwnCall) {
    open(kOffice, 2);
    game.seconds(7.0);
    ASSERT_TRUE(shown(game, "callSubtitle"));
    EXPECT_EQ(callWords().rfind("Night two", 0), 0u);
    EXPECT_NE(CCTV::instance->telephoneSound[0], CCTV::instance->telephoneSound[1]);
}

TEST_F(OfficeSounds, NightSixHasNoCall) {
    open(kOffice, 6);
    // By this time nights 1 and 2 have their words on screen, so silence here is not a call still
    // ringing.
    game.seconds(7.0);
    EXPECT_FALSE(CCTV::instance->telehp_aud->isPlaying());
    EXPECT_FALSE(shown(game, "callSubtitle"));
}

TEST_F(OfficeSounds, TappingTheHandsetHangsUp) {
    open(kNightOne, 0);
    game.seconds(7.0);
    ASSERT_TRUE(shown(game, "callSubtitle"));
    ASSERT_TRUE(game.tap("telephone"));
    EXPECT_FALSE(CCTV::instance->telehp_aud->isPlaying());
    EXPECT_FALSE(shown(game, "callSubtitle"));
}

} // namespace
