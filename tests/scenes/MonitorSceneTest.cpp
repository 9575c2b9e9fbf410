// The office's monitor and the Vorlan in the real scene: the camera rooms as built, the
// monitor driven by taps, and a quiet night 6 that ends at the Vorlan's hands.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/office/CCTV.h"
#include "game/office/CameraView.h"
#include "game/office/EnergyGG.h"
#include "game/office/deathScream.h"
#include "tests/support/GameWorld.h"
#include "tests/support/SceneIndex.h"

namespace {


// Loads a real scene on a chosen night, drives it with taps and stepped time, and reads the
// outcome from CCTV's state, the room cameras and which objects are active. A test has to call
// open before cctv(), which dereferences the instance the scene sets up.
class MonitorScene : public ::testing::Test {
protected:
    testing_support::GameWorld game;

    // The night is saved before the load, so code that reads it while the scene starts finds it
    // there.
    void open(int scene, int night) {
        game.world.prefs().setInt(pref::kSave, night);
        game.load(scene);
        game.frames(1);
        ASSERT_NE(CCTV::instance, nullptr);
    }
    CCTV& cctv() { return *CCTV::instance; }
    // Gives -1 when no room camera is on and -2 when several are: with rooms 2 and 5 on, shown
    // goes -1, 2, -2, and a third would leave it at -2. An expected index therefore also proves
    // the other cameras off.
    int shownRoom() {
        int shown = -1;
        for (std::size_t i = 0; i < cctv().cameras.size(); ++i)
            if (cctv().cameras[i]->camera->enabled()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    // A path that finds nothing fails the test as well as returning false, so a misspelt name
    // can't pass as a hidden object.
    bool active(const std::string& path) {
        eng::GameObject* o = game.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    // Tap the raise control and let the view dip to the monitor (0.5 s).
    void tapRaise() {
        ASSERT_TRUE(game.tap("OnOpenTVClick"));
        game.seconds(0.5);
    }
};

} // namespace

TEST_F(MonitorScene, EveryRoomIsCompleteAndEveryRoomHasItsButton) {
    for (int scene : {kOffice, kCustom}) {
        open(scene, 2);
        EXPECT_EQ(cctv().customday, scene == kCustom);
        // These two sizes must hold before the loop below indexes both lists up to 7.
        ASSERT_EQ(cctv().cameras.size(), 8u);
        ASSERT_EQ(cctv().buttons.size(), 8u);
        for (std::size_t i = 0; i < 8; ++i) {
            CameraView* room = cctv().cameras[i];
            ASSERT_NE(room, nullptr);
            EXPECT_NE(room->camera.get(), nullptr);
            EXPECT_NE(room->audList.get(), nullptr);
            EXPECT_NE(room->audS.get(), nullptr);
            EXPECT_NE(room->vorlanObject.get(), nullptr);
            EXPECT_GE(room->enemyTransforms.size(), 2u);
            EXPECT_GE(room->clips.size(), 4u);
            // Tests tap a button by its number and expect the room of the same index, so the order
            // of the list matters.
            EXPECT_EQ(cctv().buttons[i]->gameObject()->name, "ToggleCamera" + std::to_string(i));
            EXPECT_FALSE(room->camera->enabled());
        }
        EXPECT_EQ(cctv().vorlanAtDoors.size(), 2u);
        EXPECT_EQ(cctv().telephoneSound.size(), 5u);
        for (auto* ref : {&cctv().noiseObject, &cctv().gameCanvas, &cctv().roomCanvas, &cctv().tutorButton})
            EXPECT_NE(ref->get(), nullptr);
        EXPECT_NE(cctv().roomCamera.get(), nullptr);
        EXPECT_NE(cctv().audListener.get(), nullptr);
        EXPECT_NE(cctv().txt_day.get(), nullptr);
        // The night starts facing the office; the state says so too.
        EXPECT_FALSE(cctv().tv_bool);
        EXPECT_FALSE(active("gameCanvas"));
        EXPECT_TRUE(cctv().roomCamera->enabled());
    }
}

TEST_F(MonitorScene, RaisingShowsRoomZeroAfterTheStaticAndTheButtonsSwitchRooms) {
    open(kOffice, 2);
    tapRaise();
    EXPECT_TRUE(cctv().tv_bool);
    game.seconds(0.75);
    EXPECT_TRUE(active("noiseObject"));
    EXPECT_EQ(shownRoom(), -1);
    // Now 1.75 s after the tap, just past the 0.5 s dip and the 1.2 s start-up.
    game.seconds(0.5);
    EXPECT_FALSE(active("noiseObject"));
    EXPECT_EQ(shownRoom(), 0);
    EXPECT_FALSE(cctv().roomCamera->enabled());

    ASSERT_TRUE(game.tap("ToggleCamera5"));
    EXPECT_TRUE(active("noiseObject"));
    game.seconds(0.15);
    EXPECT_EQ(shownRoom(), 5);

    // Dropping the earlier requests keeps the first switch to room 5 out of the count, so zero
    // means the repeated tap started no switch.
    game.world.audio().clearRequests();
    ASSERT_TRUE(game.tap("ToggleCamera5"));
    EXPECT_FALSE(active("noiseObject"));
    EXPECT_EQ(game.world.audio().timesPlayed(cctv().toggleClip->name), 0);

    ASSERT_TRUE(game.tap("OnCloseTVClick"));
    game.seconds(0.55);
    EXPECT_FALSE(cctv().tv_bool);
    EXPECT_EQ(shownRoom(), -1);
    EXPECT_TRUE(cctv().roomCamera->enabled());

    // The room chosen before lowering is kept: the monitor comes back on 5, not on 0.
    tapRaise();
    game.seconds(1.25);
    EXPECT_EQ(shownRoom(), 5);
}

TEST_F(MonitorScene, APowerOutDuringTheDipRefusesTheRaising) {
    open(kOffice, 2);
    ASSERT_TRUE(game.tap("OnOpenTVClick"));
    // The power goes after the tap was accepted but within the 0.5 s dip, so the refusal has to
    // come when the dip ends.
    EnergyGG::instance->no_energy = true;
    game.world.audio().clearRequests();
    // Longer than dip and start-up together (1.7 s), so a raise that went through would show by
    // now.
    game.seconds(2.0);
    EXPECT_EQ(game.world.audio().timesPlayed(EnergyGG::instance->aud_error->clip->name), 1);
    EXPECT_EQ(game.world.audio().timesPlayed(cctv().openClip->name), 0);
    EXPECT_FALSE(cctv().tv_bool);
    EXPECT_FALSE(active("gameCanvas"));
    EXPECT_EQ(shownRoom(), -1);
}

// Nobody acts on night 6: he reaches the doors long before the power runs out (95 s),
// waits 5 to 6 s and kills; the death is counted once and the menu follows 13 s later.
// Every whole-number draw is queued high, so each step goes forward whoever else draws.
TEST_F(MonitorScene, AQuietNightSixEndsAtTheDoorsWithOneDeath) {
    // Queued before the scene loads, so draws made during its start get a 7 too.
    for (int i = 0; i < 200; ++i) game.world.random().queueInt(7);
    open(kOffice, 6);
    double arrived = -1, killed = -1, t = 0;
    const double frame = 1.0 / 60.0;
    while (t < 95.0 && killed < 0) {
        game.frames(1);
        t += frame;
        if (arrived < 0 && cctv().vorlanWaiting) {
            arrived = t;
            // The rooms are 0 to 7, so 8 is one step past the last of them.
            EXPECT_EQ(cctv().vorlanPosition, 8);
            // Comparing the two with != demands exactly one figure, at whichever door he chose.
            EXPECT_TRUE(active("vorlanAtDoors0") != active("vorlanAtDoors1"));
        }
        if (deathScream::instance->dying()) killed = t;
    }
    ASSERT_GT(arrived, 0.0);
    ASSERT_GT(killed, 0.0);
    // Both moments are noticed only at the end of a frame, so the measured wait may be off by one:
    // 5 s can read as 4.983.
    EXPECT_GE(killed - arrived, 5.0 - frame);
    EXPECT_LE(killed - arrived, 6.0 + frame);
    EXPECT_FALSE(EnergyGG::instance->no_energy);
    EXPECT_EQ(game.world.prefs().getInt(pref::kDeathCount, 0), 1);
    EXPECT_FALSE(active("vorlanAtDoors0") || active("vorlanAtDoors1"));

    // 12.9 s and then 0.2 s more put the 13 s return to the menu between two checks.
    game.seconds(12.9);
    EXPECT_EQ(game.world.activeSceneIndex(), kOffice);
    game.seconds(0.2);
    EXPECT_EQ(game.world.activeSceneIndex(), kMenu);
    EXPECT_EQ(game.world.prefs().getInt(pref::kDeathCount, 0), 1);
}
