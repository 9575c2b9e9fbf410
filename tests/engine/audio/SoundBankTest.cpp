/*
 * Checks the built-in sounds, first one by one through a parameterized suite, then as a set.
 * Getting a clip only promises its samples, and the first read of them runs the synthesis. Tests
 * that count how often a sound is made, or compare two runs, use a bank of their own. The rest
 * read the shared bank, where a sound already made by one test serves the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <thread>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "tests/support/CaseName.h"

using namespace eng;

// GoogleTest looks for a printer beside the type: a failing sound is shown by its name.
namespace eng {
using testing_support::PrintTo;
}

namespace {

class AudioEverySound : public ::testing::TestWithParam<SoundInfo> {};

// The length a clip promises before it is made is the one it has once made: headless runs
// time sounds by the promise, windows by the samples.
TEST_P(AudioEverySound, IsMadeToTheLengthItPromised) {
    // A bank of its own, because in the shared one another test may already have made the sound
    // and the count would not start at 0.
    SoundBank bank;
    std::shared_ptr<const AudioClip> clip = bank.get(GetParam().name);
    // Taken before any sample is read, so this is the promised size; pcm() below then forces the
    // synthesis.
    const std::size_t promised = clip->samples.size();
    EXPECT_EQ(bank.timesMade(GetParam().name), 0);
    EXPECT_EQ(clip->samples.pcm().size(), promised);
    EXPECT_EQ(bank.timesMade(GetParam().name), 1);
}

TEST_P(AudioEverySound, IsAudibleFiniteAndOfItsIntendedLength) {
    const SoundInfo& info = GetParam();
    auto clip = SoundBank::shared().get(info.name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, info.name);
    EXPECT_EQ(clip->sampleRate, SoundBank::kSampleRate);
    // Rounded to the nearest whole sample, so a length that floats cannot hold exactly does not
    // come out one sample short.
    EXPECT_EQ(clip->samples.size(), static_cast<std::size_t>(std::lround(info.length * SoundBank::kSampleRate)));
    double sum = 0;
    float peak = 0;
    for (float s : clip->samples) {
        ASSERT_TRUE(std::isfinite(s));
        sum += static_cast<double>(s) * s;
        peak = std::max(peak, std::fabs(s));
    }
    double rms = std::sqrt(sum / static_cast<double>(clip->samples.size()));
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.2f);
    EXPECT_GT(rms, 0.02) << "too quiet to hear";
    // Sound in each quarter, not a click followed by silence (the telephone's pause is its last third).
    std::size_t q = clip->samples.size() / 4;
    // The last quarter is not checked, so a sound may die away at its end. The telephone is
    // checked over its first half only.
    for (std::size_t part = 0; part < (info.name == "phone_ring" ? 2u : 3u); ++part) {
        float m = 0;
        for (std::size_t i = part * q; i < (part + 1) * q; ++i) m = std::max(m, std::fabs(clip->samples[i]));
        EXPECT_GT(m, 0.01f) << "quarter " << part << " is silent";
    }
}

// One test for each sound in the bank, so a sound added to the list is covered without touching
// this file.
INSTANTIATE_TEST_SUITE_P(Bank, AudioEverySound, ::testing::ValuesIn(SoundBank::sounds()),
                         testing_support::ByName{});

TEST(AudioSoundBank, HoldsEveryGameSound) {
    std::set<std::string> names;
    // A set drops repeats, so a name used twice makes it smaller than the list.
    for (const SoundInfo& s : SoundBank::sounds()) names.insert(s.name);
    EXPECT_EQ(names.size(), SoundBank::sounds().size()) << "names are unique";
    for (const char* n : {"monitor_up", "monitor_down", "monitor_switch", "static", "door", "light_buzz", "refusal",
                          "phone_ring", "phone_message", "screamer", "eat", "drink", "footstep", "footsteps", "kick",
                          "throw", "music_box", "ambience_office", "ambience_kitchen", "ambience_hall", "purchase",
                          "no_money", "fire", "explosion", "pickup"})
        EXPECT_TRUE(names.count(n)) << n;
}

TEST(AudioSoundBank, IsTheSameOnEveryRun) {
    SoundBank again;
    // The new bank synthesizes everything again, and the samples must match exactly, so a sound
    // may not depend on the clock or on an unseeded random source.
    for (const SoundInfo& s : SoundBank::sounds()) EXPECT_EQ(again.get(s.name)->samples, SoundBank::shared().get(s.name)->samples) << s.name;
}

TEST(AudioSoundBank, SoundsDifferFromEachOther) {
    const auto& list = SoundBank::sounds();
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = i + 1; j < list.size(); ++j)
            EXPECT_NE(SoundBank::shared().get(list[i].name)->samples, SoundBank::shared().get(list[j].name)->samples)
                << list[i].name << " / " << list[j].name;
}

TEST(AudioSoundBank, LoopsJoinWithoutAJump) {
    for (const SoundInfo& s : SoundBank::sounds()) {
        if (!s.loops) continue;
        const auto& v = SoundBank::shared().get(s.name)->samples;
        float typicalStep = 0;
        // This keeps the largest step between neighbouring samples. The seam from the last sample
        // back to the first may be no bigger than that, or than 0.05 for a very smooth sound.
        for (std::size_t i = 1; i < v.size(); ++i) typicalStep = std::max(typicalStep, std::fabs(v[i] - v[i - 1]));
        EXPECT_LE(std::fabs(v.front() - v.back()), std::max(0.05f, typicalStep)) << s.name;
    }
}

TEST(AudioSoundBank, MusicBoxPlaysATuneOfDistinctNotes) {
    // Count note onsets: sharp rises of the envelope in 10 ms windows.
    const auto& v = SoundBank::shared().get("music_box")->samples;
    // A hundredth of a second in samples; a shorter piece left at the end of the clip is dropped.
    const std::size_t win = SoundBank::kSampleRate / 100;
    std::vector<float> env;
    for (std::size_t i = 0; i + win <= v.size(); i += win) {
        float m = 0;
        for (std::size_t k = i; k < i + win; ++k) m = std::max(m, std::fabs(v[k]));
        env.push_back(m);
    }
    int onsets = 0;
    // An onset is a window more than 30% louder than the one before, plus 0.02: after 0.10 it must
    // pass 0.15. The 0.02 keeps small wobbles near silence from counting as notes.
    for (std::size_t i = 1; i < env.size(); ++i)
        if (env[i] > env[i - 1] * 1.3f + 0.02f) ++onsets;
    EXPECT_GE(onsets, 20);
}

// Asking for a sound only promises it: the synthesis waits for the first read, which the mixer's
// thread and the game's may make at once, and happens once however many read.
TEST(AudioSoundBank, MakesASoundOnceAtItsFirstReadFromAnyThread) {
    SoundBank bank;
    std::shared_ptr<const AudioClip> clip = bank.get("monitor_up");
    EXPECT_EQ(bank.timesMade("monitor_up"), 0);
    EXPECT_FALSE(clip->samples.ready());
    std::vector<std::size_t> sizes(4, 0);
    std::vector<std::thread> readers;
    // Each thread writes only its own slot of a vector already at full size, so the slots need no
    // lock. The index is captured by value because the loop goes on changing it.
    for (std::size_t i = 0; i < sizes.size(); ++i) readers.emplace_back([&clip, &sizes, i] { sizes[i] = clip->samples.pcm().size(); });
    for (std::thread& t : readers) t.join();
    for (std::size_t n : sizes) EXPECT_EQ(n, sizes[0]);
    EXPECT_NEAR(clip->length(), 0.6f, 0.01f);
    EXPECT_EQ(bank.timesMade("monitor_up"), 1);
    // Asking again gives the very same clip, so the samples are not made a second time.
    EXPECT_EQ(bank.get("monitor_up"), clip);
    EXPECT_EQ(bank.timesMade("monitor_up"), 1);
}

TEST(AudioSoundBank, UnknownNameGivesSilenceAndOneLogLine) {
    Log::setEcho(false);
    // Emptied first, so a line left by an earlier test cannot satisfy the check below.
    Log::clear();
    auto clip = SoundBank::shared().get("no_such_sound");
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->samples.empty());
    EXPECT_TRUE(std::all_of(clip->samples.begin(), clip->samples.end(), [](float s) { return s == 0.0f; }));
    EXPECT_TRUE(Log::contains("no_such_sound"));
    EXPECT_FALSE(SoundBank::shared().has("no_such_sound"));
}

} // namespace
