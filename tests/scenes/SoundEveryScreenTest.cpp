// Every screen is heard, through the game's own mixer: the menu's hum and clicks, the
// newspaper's page, the loading screen's drone, the win chime, and the screamer at its
// loudest still under full scale.
#include <gtest/gtest.h>

#include "engine/audio/sdl/Mixer.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "tests/scenes/MixerEar.h"
#include "tests/support/FirstStart.h"
#include "tests/support/GameWorld.h"
#include "tests/support/FrameStep.h"

namespace {

using testing_support::voiceVolume;

// Opens a scene at a chosen night, lets it run in frames, and checks sound in two places: the
// volume of a named voice in the world, and the level that an ear attached to the mixer measures
// at the output. The fixture owns the world and the ear. Each test calls open first, then taps or
// calls a game singleton, then measures.
class SoundEveryScreenTest : public ::testing::Test {
protected:
    testing_support::GameWorld game{kFps};
    // Declared after game because members are built in order and the ear attaches to game.world.
    testing_support::MixerEar& ear = testing_support::MixerEar::attach(game.world, kFps);

    void open(int scene, int night) {
        testing_support::pastFirstStart(game.world);
        game.world.prefs().setInt(pref::kSave, night);
        game.load(scene);
        game.frames(2);
    }
};

TEST_F(SoundEveryScreenTest, TheMenuHumsAndItsButtonsClickInTheMix) {
    open(scene::kMenu.index, 1);
    game.seconds(1);
    EXPECT_GT(voiceVolume(game.world, "ambience_hall"), 0.0f);
    EXPECT_GT(ear.rmsLeft(), 0.002) << "the hum reaches the mixer's output";
    ASSERT_TRUE(game.tap("openSettings"));
    EXPECT_GT(voiceVolume(game.world, "monitor_switch"), 0.0f) << "the click";
}

TEST_F(SoundEveryScreenTest, TheNewspaperTurnsAPageAndTheLoadingScreenDrones) {
    open(scene::kMenu.index, 1);
    ASSERT_TRUE(game.tap("newGame"));
    EXPECT_GT(voiceVolume(game.world, "page_turn"), 0.0f);
    game.seconds(5.2);
    ASSERT_TRUE(game.find("loading")->activeInHierarchy());
    // The ear has been listening since the menu opened; the reset keeps those earlier sounds out
    // of the drone's level.
    ear.reset();
    game.seconds(0.5);
    EXPECT_GT(voiceVolume(game.world, "loading_drone"), 0.0f);
    EXPECT_GT(ear.rmsLeft(), 0.01);
}

TEST_F(SoundEveryScreenTest, TheWinChimeIsHeard) {
    open(scene::kOffice.index, 2);
    ASSERT_NE(EnergyGG::instance, nullptr);
    EnergyGG::instance->gameWin();
    // Starts below zero so that the first sample replaces it. The volume is read every frame for
    // four seconds and the highest kept, so the test does not depend on the moment the chime
    // sounds.
    float loudest = -1.0f;
    for (int f = 0; f < static_cast<int>(4 * kFps); ++f) {
        game.frames(1);
        loudest = std::max(loudest, voiceVolume(game.world, "chime"));
    }
    EXPECT_GT(loudest, 0.3f);
}

TEST_F(SoundEveryScreenTest, TheScreamerAtItsLoudestStaysUnderFullScale) {
    for (int night : {2, 5}) {
        SCOPED_TRACE("night " + std::to_string(night));
        open(scene::kOffice.index, night);
        ASSERT_NE(CCTV::instance, nullptr);
        // Both nights share one ear, so the peak is cleared before each screamer.
        ear.reset();
        CCTV::instance->deathGG();
        game.seconds(3);
        EXPECT_LE(ear.peak(), eng::Mixer::kCeiling);
        EXPECT_GT(ear.peak(), 0.5f) << "the shriek is loud, not muted";
    }
}

} // namespace
