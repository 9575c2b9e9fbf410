#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/sdl/Mixer.h"

using namespace eng;

namespace {

std::shared_ptr<const AudioClip> constant(float value, float seconds, int rate = 22050) {
    auto c = std::make_shared<AudioClip>();
    c->name = "constant";
    c->sampleRate = rate;
    c->samples.assign(static_cast<std::size_t>(seconds * static_cast<float>(rate)), value);
    return c;
}

std::shared_ptr<const AudioClip> ramp(int n, int rate) {
    auto c = std::make_shared<AudioClip>();
    c->sampleRate = rate;
    for (int i = 0; i < n; ++i) c->samples.push_back(static_cast<float>(i) / static_cast<float>(n));
    return c;
}

class AudioMixer : public ::testing::Test {
protected:
    Mixer mixer{44100, 2};
    std::vector<float> run(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
        mixer.mix(out.data(), frames);
        return out;
    }
};

TEST_F(AudioMixer, AVoiceSoundsAtItsVolumeOnEveryChannelAfterAShortRamp) {
    mixer.submit({{1, constant(0.5f, 1.0f), 0.0f, 0.8f, false}});
    auto out = run(4410);
    EXPECT_LT(std::fabs(out[0]), 0.01f) << "starts from silence, no click";
    EXPECT_NEAR(out[2 * 4000], 0.4f, 1e-4);
    EXPECT_NEAR(out[2 * 4000 + 1], 0.4f, 1e-4);
}

TEST_F(AudioMixer, VoicesAddUpAndTheSumIsClamped) {
    mixer.submit({{1, constant(0.5f, 1.0f), 0.0f, 1.0f, false}, {2, constant(0.25f, 1.0f), 0.0f, 1.0f, false}});
    auto out = run(2000);
    EXPECT_NEAR(out[2 * 1999], 0.75f, 1e-4);
    mixer.submit({{1, constant(0.5f, 1.0f), 0.0f, 4.0f, false}, {2, constant(0.25f, 1.0f), 0.0f, 1.0f, false}});
    out = run(2000);
    EXPECT_FLOAT_EQ(out[2 * 1999], 1.0f);
}

TEST_F(AudioMixer, AVoiceLeftOutOfTheSetFadesAndGoes) {
    auto clip = constant(0.5f, 2.0f);
    mixer.submit({{1, clip, 0.0f, 1.0f, false}});
    run(2000);
    mixer.submit({});
    auto out = run(2000);
    EXPECT_GT(out[0], 0.3f) << "fades, no step";
    EXPECT_EQ(out[2 * 1999], 0.0f);
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST_F(AudioMixer, AOneShotEndsAtItsLengthAndALoopGoesOn) {
    auto shortClip = constant(0.5f, 0.1f);  // 4410 frames at 44.1 kHz
    mixer.submit({{1, shortClip, 0.0f, 1.0f, false}});
    auto out = run(8000);
    EXPECT_NEAR(out[2 * 4000], 0.5f, 1e-4);
    EXPECT_EQ(out[2 * 4500], 0.0f);
    mixer.submit({{2, shortClip, 0.0f, 1.0f, true}});
    out = run(8000);
    EXPECT_NEAR(out[2 * 7000], 0.5f, 1e-4);
}

TEST_F(AudioMixer, ResamplesTheClipToTheOutputRate) {
    // A ramp over 22050 samples at 22.05 kHz takes one second at 44.1 kHz too.
    mixer.submit({{1, ramp(22050, 22050), 0.0f, 1.0f, false}});
    auto out = run(44100);
    EXPECT_NEAR(out[2 * 22050], 0.5f, 0.01f);
    EXPECT_NEAR(out[2 * 33075], 0.75f, 0.01f);
}

TEST_F(AudioMixer, KeepsItsOwnPlaceUnlessTheGameJumped) {
    auto clip = ramp(22050, 22050);
    mixer.submit({{1, clip, 0.0f, 1.0f, false}});
    run(4410);  // 0.1 s
    // The game thinks 0.12 s: small drift, the mixer carries on from 0.1 s.
    mixer.submit({{1, clip, 0.12f, 1.0f, false}});
    auto out = run(1);
    EXPECT_NEAR(out[0], 0.1f, 0.002f);
    // A jump to 0.8 s (a seek or restart with the same voice) is followed.
    mixer.submit({{1, clip, 0.8f, 1.0f, false}});
    out = run(1);
    EXPECT_NEAR(out[0], 0.8f, 0.002f);
}

TEST_F(AudioMixer, HeldMixerIsSilentAndVoicesKeepTheirPlace) {
    auto clip = ramp(22050, 22050);
    mixer.submit({{1, clip, 0.0f, 1.0f, false}});
    run(4410);
    mixer.setHeld(true);
    auto out = run(44100);
    EXPECT_EQ(out[2 * 100], 0.0f);
    mixer.setHeld(false);
    out = run(1);
    EXPECT_NEAR(out[0], 0.1f, 0.002f);
}

TEST_F(AudioMixer, BadVoicesAreIgnored) {
    auto empty = std::make_shared<AudioClip>();
    mixer.submit({{1, nullptr, 0.0f, 1.0f, false}, {2, empty, 0.0f, 1.0f, true}, {3, constant(0.5f, 1.0f), 0.0f, NAN, false}});
    auto out = run(1000);
    for (float v : out) EXPECT_EQ(v, 0.0f);
}

} // namespace
