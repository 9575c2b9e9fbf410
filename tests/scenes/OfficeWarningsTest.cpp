// What a careful player hears of the Vorlan coming: his steps between the rooms, louder as
// he nears the office, and his arrival at a door from that door's side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/office/CCTV.h"
#include "game/threats/TimerShkatulka.h"
#include "scenes/office/VorlanWarnings.h"
#include "tests/scenes/MixerEar.h"
#include "tests/support/FirstStart.h"
#include "tests/support/GameWorld.h"
#include "tests/support/FrameStep.h"

namespace {


class OfficeWarningsTest : public ::testing::Test {
protected:
    testing_support::GameWorld game{kFps};
    testing_support::MixerEar* ear = nullptr;
    CCTV* desk = nullptr;

    // Night 5: he sets off at once. His own walk is stopped so the test moves him.
    void SetUp() override {
        ear = &testing_support::MixerEar::attach(game.world, kFps);
        testing_support::pastFirstStart(game.world);
        game.world.prefs().setInt(pref::kSave, 5);
        game.load(scene::kOffice.index);
        game.frames(3);
        desk = CCTV::instance;
        ASSERT_NE(desk, nullptr);
        ASSERT_TRUE(desk->go);
        desk->AllowAIMovement(false);
        game.frames(1);
    }
    int rooms() const { return static_cast<int>(desk->cameras.size()); }
    eng::AudioSource* source(const std::string& name) {
        eng::GameObject* o = game.find(name);
        return o ? o->GetComponent<eng::AudioSource>() : nullptr;
    }
    // Moves him into a room and returns how loud the step was heard (-1: none).
    float stepInto(int room) {
        desk->VorlanPosition(room);
        game.frames(1);
        return testing_support::voiceVolume(game.world, "footstep");
    }
};

TEST_F(OfficeWarningsTest, EveryStepIsHeardAndTheRoomsNextToTheOfficeLoudest) {
    ASSERT_GE(rooms(), 4);
    auto* warnings = game.world.findObjectsOfType<scenes::office::VorlanWarnings>(true).front();
    std::vector<float> heard;
    desk->VorlanPosition(rooms() - 1);  // so that the first room is a step too
    for (int room = 0; room < rooms(); ++room) {
        game.seconds(0.5);  // the last step has died away
        heard.push_back(stepInto(room));
        EXPECT_GT(heard.back(), 0.0f) << "room " << room << ": his step was not heard";
    }
    const int firstNear = rooms() - warnings->nearRooms;
    for (int room = 0; room < rooms(); ++room) {
        const bool near = room >= firstNear;
        for (int far = 0; far < firstNear && near; ++far)
            EXPECT_GT(heard[static_cast<std::size_t>(room)], 2.0f * heard[static_cast<std::size_t>(far)])
                << "room " << room << " against far room " << far;
    }
    for (int far = 1; far < firstNear; ++far)
        EXPECT_GE(heard[static_cast<std::size_t>(far)], heard[static_cast<std::size_t>(far - 1)]) << "nearer is never fainter";
}

TEST_F(OfficeWarningsTest, StandingStillMakesNoStep) {
    stepInto(2);
    game.seconds(0.5);
    eng::AudioSource* steps = source("vorlanSteps");
    ASSERT_NE(steps, nullptr);
    EXPECT_TRUE(steps->oneShots().empty());
    EXPECT_LT(stepInto(2), 0.0f);
}

TEST_F(OfficeWarningsTest, HisArrivalIsHeardFromTheDoorHeWaitsAt) {
    struct Case {
        int door;
        bool fromLeft;
    } cases[] = {{0, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("door " + std::to_string(c.door));
        desk->VorlanPosition(rooms() - 1);
        game.seconds(5);  // everything before has died away
        ear->reset();
        game.world.random().queueInt(c.door);
        desk->VorlanPosition(rooms());
        ASSERT_EQ(desk->vorlanDoorIndex, c.door);
        game.frames(1);
        const eng::Voice* arrival = testing_support::voiceOf(game.world, "vorlan_arrival");
        ASSERT_NE(arrival, nullptr);
        EXPECT_GT(arrival->volume, 0.0f);
        EXPECT_GT(c.fromLeft ? -arrival->pan : arrival->pan, 0.5f);
        EXPECT_LT(testing_support::voiceVolume(game.world, "footstep"), 0.0f) << "the arrival is not one more step";
        game.seconds(3);
        // The room's hum sounds on both sides alike; his side carries his steps and breath on top.
        const double near = c.fromLeft ? ear->rmsLeft() : ear->rmsRight();
        const double far = c.fromLeft ? ear->rmsRight() : ear->rmsLeft();
        EXPECT_GT(near * near - far * far, 1e-4) << "heard, and from his side";
    }
}

// The hum must leave room for him: his breathing at a door stands well above it on his side,
// and the office is not left silent.
TEST_F(OfficeWarningsTest, HisBreathingStandsAboveTheOfficeHum) {
    desk->VorlanPosition(rooms() - 1);
    game.seconds(5);  // everything before has died away
    // Only the hum and him: the night's call and the music box have their own tests.
    for (eng::AudioSource* s : game.world.findObjectsOfType<eng::AudioSource>(true))
        if (s->isPlaying() && s->clip && s->clip->name != "ambience_office") s->volume = 0;
    game.frames(1);
    ear->reset();
    game.seconds(2);
    const double hum = ear->rmsRight();
    EXPECT_GT(hum, 0.01) << "the office still hums";
    game.world.random().queueInt(1);
    desk->VorlanPosition(rooms());
    ASSERT_EQ(desk->vorlanDoorIndex, 1);
    game.seconds(2.2);  // his steps stop, then the beat of quiet
    ear->reset();
    game.seconds(2.4);  // the breaths
    const double breath = ear->rmsRight();
    // At least 13 dB above the hum in power.
    EXPECT_GT(breath * breath - hum * hum, 20.0 * hum * hum) << "his breath is lost in the hum";
}

TEST_F(OfficeWarningsTest, TheArrivalIsHeardWithTheMonitorUpToo) {
    desk->Open();
    game.seconds(1.5);
    ASSERT_TRUE(desk->tv_bool);
    game.world.random().queueInt(1);
    desk->VorlanPosition(rooms());
    game.frames(1);
    EXPECT_GT(testing_support::voiceVolume(game.world, "vorlan_arrival"), 0.0f);
}

// The music box's melody and the night's call must not drown him: his near steps and his
// arrival stand well above the two together, and the two come back after.
TEST_F(OfficeWarningsTest, HisStepsAndArrivalStandAboveTheMusicBoxAndTheCall) {
    auto* warnings = game.world.findObjectsOfType<scenes::office::VorlanWarnings>(true).front();
    ASSERT_NE(TimerShkatulka::instance, nullptr);
    eng::AudioSource* box = TimerShkatulka::instance->aud;
    eng::AudioSource* call = desk->telehp_aud;
    ASSERT_TRUE(box && call);
    const float boxVolume = box->volume, callVolume = call->volume;
    struct Case {
        const char* what;
        const char* clip;
        int from, to;  // rooms, counted back from the doors (0: at the doors)
        double seconds;
        bool rightOnly;
    } cases[] = {
        {"a step into the room next to the office", "footstep", 2, 1, 0.3, false},
        {"his arrival at the right door", "vorlan_arrival", 1, 0, 4.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desk->VorlanPosition(rooms() - c.from);
        game.seconds(warnings->arrivalMaskSeconds + 1);  // all before has died away and come back
        if (!call->isPlaying()) call->Play();  // as at the start of the night, for each case
        game.frames(1);
        ASSERT_TRUE(box->isPlaying()) << "the melody plays";
        ASSERT_TRUE(call->isPlaying() && call->clip) << "the call is on";
        ASSERT_FLOAT_EQ(box->volume, boxVolume);
        ASSERT_FLOAT_EQ(call->volume, callVolume);
        ear->listenApart({c.clip}, {box->clip->name, call->clip->name});
        game.world.random().queueInt(1);
        desk->VorlanPosition(rooms() - c.to);
        game.seconds(c.seconds);
        const double him = c.rightOnly ? ear->apartRms(true) : ear->apartRms(false) + ear->apartRms(true);
        const double rest = c.rightOnly ? ear->restRms(true) : ear->restRms(false) + ear->restRms(true);
        // At least 6 dB above the two together, in power.
        EXPECT_GT(him * him, 4.0 * rest * rest) << "him " << him << ", the box and the call " << rest;
    }
    game.seconds(warnings->arrivalMaskSeconds + 1);
    EXPECT_FLOAT_EQ(box->volume, boxVolume) << "the melody comes back in full";
    EXPECT_FLOAT_EQ(call->volume, callVolume) << "and the call";
}

} // namespace
