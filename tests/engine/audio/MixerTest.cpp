/*
 * Feeds sets of voices to the Mixer and reads back blocks of interleaved stereo floats, with no
 * sound card involved. Each submit replaces the whole set, matching voices by id, and each mix
 * then moves them on by the frames asked for. The clips are constants, whose output shows gain
 * directly, or ramps, whose output shows the place reached. Volume changes are smoothed, so gains
 * are read well after a submit, while the ramp tests read the first frame after a jump or a hold.
 */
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
    // Sample i holds i / n, so the output tells the place: with n = 22050, sample 11025 reads 0.5.
    for (int i = 0; i < n; ++i) c->samples.push_back(static_cast<float>(i) / static_cast<float>(n));
    return c;
}

class AudioMixer : public ::testing::Test {
protected:
    Mixer mixer{44100, 2};
    std::vector<float> run(int frames) {
        // Filled with 99 so that any sample the mixer fails to write stands out. Two floats a
        // frame: frame f has its left at 2 * f and its right at 2 * f + 1.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
        mixer.mix(out.data(), frames);
        return out;
    }
};

TEST_F(AudioMixer, AVoiceSoundsAtItsVolumeOnEveryChannelAfterAShortRamp) {
    // A voice is id, clip, position in seconds, volume, loop and, when given, pan; left out, pan
    // is the centre. Here 0.5 * 0.8 gives the 0.4 expected on both sides.
    mixer.submit({{1, constant(0.5f, 1.0f), 0.0f, 0.8f, false}});
    auto out = run(4410);
    EXPECT_LT(std::fabs(out[0]), 0.01f) << "starts from silence, no click";
    EXPECT_NEAR(out[2 * 4000], 0.4f, 1e-4);
    EXPECT_NEAR(out[2 * 4000 + 1], 0.4f, 1e-4);
}

TEST_F(AudioMixer, VoicesAddUpAndTheSumStaysUnderFullScale) {
    mixer.submit({{1, constant(0.5f, 1.0f), 0.0f, 1.0f, false}, {2, constant(0.25f, 1.0f), 0.0f, 1.0f, false}});
    auto out = run(2000);
    EXPECT_NEAR(out[2 * 1999], 0.75f, 1e-4) << "under the ceiling the sum passes untouched";
    // The same ids now ask for 0.5 * 4 + 0.25 = 2.25, which the limiter must bring down to the
    // ceiling.
    mixer.submit({{1, constant(0.5f, 1.0f), 0.0f, 4.0f, false}, {2, constant(0.25f, 1.0f), 0.0f, 1.0f, false}});
    out = run(2000);
    EXPECT_NEAR(out[2 * 1999], Mixer::kCeiling, 1e-4);
}

// A loud chord of square waves, far over full scale, as the worst of a screamer.
std::shared_ptr<const AudioClip> overload(float seconds, int rate = 22050) {
    auto c = std::make_shared<AudioClip>();
    c->sampleRate = rate;
    for (int i = 0; i < static_cast<int>(seconds * static_cast<float>(rate)); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate);
        // The sum reaches 1.8, but ClipSamples clips each stored sample to the range -1 to 1. The
        // overload in the mix therefore comes from the volumes given at submit.
        c->samples.push_back((std::sin(6.2831853f * 110.0f * t) > 0 ? 1.0f : -1.0f) * 0.9f + 0.9f * std::sin(6.2831853f * 1375.0f * t));
    }
    return c;
}

float peakOf(const std::vector<float>& out, std::size_t from = 0) {
    float m = 0;
    for (std::size_t i = from; i < out.size(); ++i) m = std::max(m, std::fabs(out[i]));
    return m;
}

TEST_F(AudioMixer, TheLimiterHoldsAnOverloadUnderFullScaleInEveryCallSize) {
    // The sound card asks for different block sizes; the limiter's state must carry across.
    for (int block : {1, 64, 441, 1024}) {
        // A new mixer for each block size, so no gain left from the last run helps this one. The
        // volumes 2.5 and 1.5 can add up to 4 where the two voices overlap.
        Mixer m{44100, 2};
        m.submit({{1, overload(0.5f), 0.0f, 2.5f, false}, {2, overload(0.5f), 0.13f, 1.5f, false}});
        float peak = 0;
        std::vector<float> out(static_cast<std::size_t>(block) * 2);
        for (int done = 0; done < 22050; done += block) {
            m.mix(out.data(), block);
            peak = std::max(peak, peakOf(out));
        }
        EXPECT_LE(peak, Mixer::kCeiling) << "block " << block;
        EXPECT_GT(peak, 0.8f) << "block " << block << ": limited, not silenced";
    }
}

TEST_F(AudioMixer, AfterALoudMomentTheLimiterLetsGoAndQuietSoundIsNotPumped) {
    auto quiet = constant(0.3f, 3.0f);
    mixer.submit({{1, overload(0.3f), 0.0f, 3.0f, false}, {2, quiet, 0.0f, 1.0f, false}});
    EXPECT_LE(peakOf(run(13000)), Mixer::kCeiling);
    // Voice 1 is left out, so it goes. Voice 2 is given 0.3 s, close to the 13000 / 44100 = 0.295
    // s it has reached, so it carries on without a jump.
    mixer.submit({{2, quiet, 0.3f, 1.0f, false}});
    run(88200);  // the overload has ended: two seconds to let go
    // About 2.3 s into the 3 s quiet clip, so it is still sounding. A peak of 0.3 means the
    // limiter's gain is back to 1.
    auto after = run(4410);
    EXPECT_NEAR(peakOf(after), 0.3f, 0.003f);
    EXPECT_NEAR(after[0], after[2 * 4409], 0.003f) << "steady sound stays steady";
}

TEST_F(AudioMixer, APannedVoiceSoundsFromItsSide) {
    // The side panned towards keeps full volume and the other falls in proportion: at pan 0.5 the
    // left is 0.5 * (1 - 0.5) = 0.25 and the right stays 0.5. A NaN pan counts as the centre.
    struct Case {
        float pan, left, right;
    } cases[] = {{0.0f, 0.5f, 0.5f}, {-1.0f, 0.5f, 0.0f}, {1.0f, 0.0f, 0.5f}, {0.5f, 0.25f, 0.5f}, {NAN, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        Mixer m{44100, 2};
        m.submit({{1, constant(0.5f, 1.0f), 0.0f, 1.0f, false, c.pan}});
        std::vector<float> out(4000 * 2);
        m.mix(out.data(), 4000);
        EXPECT_NEAR(out[2 * 3999], c.left, 1e-4) << "pan " << c.pan;
        EXPECT_NEAR(out[2 * 3999 + 1], c.right, 1e-4) << "pan " << c.pan;
    }
}

TEST_F(AudioMixer, AVoiceLeftOutOfTheSetFadesAndGoes) {
    auto clip = constant(0.5f, 2.0f);
    mixer.submit({{1, clip, 0.0f, 1.0f, false}});
    run(2000);
    mixer.submit({});
    auto out = run(2000);
    // The first frame after the voice is dropped must still be near its old 0.5. By frame 1999,
    // about 45 ms on, the fade is over and the voice is gone from the count.
    EXPECT_GT(out[0], 0.3f) << "fades, no step";
    EXPECT_EQ(out[2 * 1999], 0.0f);
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST_F(AudioMixer, AOneShotEndsAtItsLengthAndALoopGoesOn) {
    auto shortClip = constant(0.5f, 0.1f);  // 4410 frames at 44.1 kHz
    mixer.submit({{1, shortClip, 0.0f, 1.0f, false}});
    auto out = run(8000);
    // Frames 4000 and 4500 lie on either side of the end at 4410. In the loop below, frame 7000 is
    // 2590 frames into the second pass.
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
    // Frame 22050 is 0.5 s, which is clip sample 11025 of 22050. A mixer stepping one sample a
    // frame would already be at the clip's end.
    EXPECT_NEAR(out[2 * 22050], 0.5f, 0.01f);
    EXPECT_NEAR(out[2 * 33075], 0.75f, 0.01f);
}

TEST_F(AudioMixer, KeepsItsOwnPlaceUnlessTheGameJumped) {
    auto clip = ramp(22050, 22050);
    mixer.submit({{1, clip, 0.0f, 1.0f, false}});
    run(4410);  // 0.1 s
    // The game thinks 0.12 s: small drift, the mixer carries on from 0.1 s.
    mixer.submit({{1, clip, 0.12f, 1.0f, false}});
    // The ramp lasts one second, so its value is the place in seconds, and a tolerance of 0.002
    // tells 0.10 from 0.12.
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
    // Had the held second counted, the voice would be at 1.1 s, past the end of its clip, and
    // silent.
    EXPECT_NEAR(out[0], 0.1f, 0.002f);
}

TEST_F(AudioMixer, BadVoicesAreIgnored) {
    auto empty = std::make_shared<AudioClip>();
    // No clip, a looping clip with no samples, and a NaN volume on a good clip. NaN never equals
    // zero, so the check below also catches one leaking into the mix.
    mixer.submit({{1, nullptr, 0.0f, 1.0f, false}, {2, empty, 0.0f, 1.0f, true}, {3, constant(0.5f, 1.0f), 0.0f, NAN, false}});
    auto out = run(1000);
    for (float v : out) EXPECT_EQ(v, 0.0f);
}

} // namespace
