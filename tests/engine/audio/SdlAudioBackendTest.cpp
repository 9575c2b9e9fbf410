/*
 * Opens the SDL backend on SDL's dummy driver, gives it a looping voice, waits for the audio
 * thread to mix some frames, then checks that hold reaches the mixer.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/SoundBank.h"
#include "engine/audio/sdl/SdlAudioBackend.h"

using namespace eng;

namespace {

TEST(AudioSdlBackend, MixesOnSdlsDummyDriverAndHolds) {
    // Must come before open, since SDL reads the variable when its audio starts; the 1 replaces
    // any value already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto backend = SdlAudioBackend::open(error);
    ASSERT_TRUE(backend) << error;
    EXPECT_EQ(backend->driver(), "dummy");
    EXPECT_GT(backend->mixer().outputRate(), 0);
    backend->submit({{1, SoundBank::shared().get("light_buzz"), 0.0f, 1.0f, true}});
    // The voice is counted as soon as submit returns, without waiting for the audio thread.
    EXPECT_EQ(backend->mixer().voiceCount(), 1);
    // The sound card's thread pulls samples on its own clock: wait for it, at most a few seconds.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (backend->mixer().framesMixed() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GT(backend->mixer().framesMixed(), 0u);
    backend->hold(true);
    EXPECT_TRUE(backend->mixer().held());
    backend->hold(false);
    EXPECT_FALSE(backend->mixer().held());
}

} // namespace
