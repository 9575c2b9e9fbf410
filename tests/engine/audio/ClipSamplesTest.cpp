// A clip's samples kept at 16 bits: what goes in comes out within the step of one bit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundBank.h"

namespace {

using eng::ClipSamples;

// The gap between two neighbouring stored values. Rounding to the nearest one moves a sample by at
// most half of it, hence the bound of kStep * 0.5 below.
constexpr float kStep = 1.0f / ClipSamples::kScale;

TEST(ClipSamples, FloatsComeBackWithinHalfABit) {
    std::vector<float> in;
    // The sine swells from 0.001 to about full scale, so both tiny and loud values go through the
    // rounding.
    for (int i = 0; i < 20000; ++i) in.push_back(std::sin(static_cast<float>(i) * 0.0137f) * (0.001f + static_cast<float>(i) / 20000.0f));
    in.push_back(1.0f);
    in.push_back(-1.0f);
    in.push_back(0.0f);
    ClipSamples s = in;
    ASSERT_EQ(s.size(), in.size());
    const std::vector<float> out = s;
    // The extra 1e-7 allows for float arithmetic on top of the rounding itself.
    for (std::size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(out[i], in[i], kStep * 0.5f + 1e-7f) << i;
    // Full scale and silence must come back exactly, not just within half a step, so these three
    // are compared with EXPECT_EQ.
    EXPECT_EQ(s[in.size() - 3], 1.0f);
    EXPECT_EQ(s[in.size() - 2], -1.0f);
    EXPECT_EQ(s.back(), 0.0f);
}

TEST(ClipSamples, OutOfRangeIsClippedAndNanIsSilence) {
    struct Case {
        float in;
        float out;
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (Case c : {Case{1.5f, 1.0f}, Case{-7.0f, -1.0f}, Case{inf, 1.0f}, Case{-inf, -1.0f}, Case{std::nanf(""), 0.0f}}) {
        ClipSamples s;
        s.push_back(c.in);
        EXPECT_EQ(s[0], c.out) << c.in;
    }
}

TEST(ClipSamples, TakeHalfTheMemoryOfFloats) {
    auto clip = eng::SoundBank::shared().get("static");
    ASSERT_FALSE(clip->samples.empty());
    // Two bytes a sample against a float's four, plus a fixed 64 bytes that do not grow with the
    // clip.
    EXPECT_LE(clip->samples.bytes(), clip->samples.size() * sizeof(float) / 2 + 64);
}

TEST(ClipSamples, IteratorsWalkTheSameValuesAsIndexing) {
    ClipSamples s = std::vector<float>{0.25f, -0.5f, 0.75f};
    std::vector<float> walked(s.begin(), s.end());
    ASSERT_EQ(walked.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(walked[i], s[i]);
    EXPECT_EQ(s.end() - s.begin(), 3);
}

// Deferred samples: made once, at the first read of any kind; a copy carries them made; new
// samples written over them drop the promise unmade.
TEST(ClipSamples, DeferredSamplesAreMadeOnceAtTheFirstRead) {
    int made = 0;
    // Each call gives a fresh promise sharing the one counter. The counter is captured by
    // reference, so it must outlive every promise that could still be read.
    auto later = [&made] {
        return ClipSamples::later([&made] {
            ++made;
            return std::vector<float>{0.5f, -0.5f, 0.25f};
        });
    };
    const struct {
        const char* read;
        float (*first)(const ClipSamples&);
    } reads[] = {
        {"size", [](const ClipSamples& s) { return static_cast<float>(s.size()); }},
        {"index", [](const ClipSamples& s) { return s[1]; }},
        {"iterator", [](const ClipSamples& s) { return *(s.end() - 1); }},
        {"copy", [](const ClipSamples& s) { return ClipSamples(s).back(); }},
        {"floats", [](const ClipSamples& s) { return std::vector<float>(s).front(); }},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.read);
        made = 0;
        ClipSamples s = later();
        EXPECT_EQ(made, 0);
        // The value is thrown away; only the read matters. The size and index reads after it must
        // not make the samples again, so the count stays at 1.
        r.first(s);
        EXPECT_TRUE(s.ready());
        EXPECT_EQ(s.size(), 3u);
        EXPECT_NEAR(s[0], 0.5f, kStep);
        EXPECT_EQ(made, 1);
    }
    // Told its count, it answers how many without making them.
    made = 0;
    ClipSamples counted = ClipSamples::later([&made] {
        ++made;
        return std::vector<float>{0.5f, 0.5f};
    }, 2);
    EXPECT_EQ(counted.size(), 2u);
    EXPECT_FALSE(counted.empty());
    EXPECT_EQ(made, 0);
    EXPECT_NEAR(counted[1], 0.5f, kStep);
    EXPECT_EQ(made, 1);
    made = 0;
    ClipSamples over = later();
    over = std::vector<float>{0.1f};
    // One sample, not the promised three: the size comes from what was written over the promise.
    EXPECT_EQ(over.size(), 1u);
    EXPECT_EQ(made, 0);
}

} // namespace
