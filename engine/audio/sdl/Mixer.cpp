/*
 * Keeps a list of playing voices that submit updates from the game's latest set and mix turns into
 * interleaved samples. submit sets target volumes and corrects places that are far off; mix moves
 * the voices on, ramps their volumes, sums them, drops the finished ones and passes the sum to
 * limit. A mutex guards the list between the two threads. The limiter's gain and hold carry over
 * from one block to the next, so blocks must be mixed in the order they are played.
 */
#include "engine/audio/sdl/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace eng {

namespace {
constexpr double kResyncSeconds = 0.25;
constexpr float kRampSeconds = 0.008f;
// The limiter keeps its gain this long after a peak, so it does not ride a low note's wave.
constexpr float kLimiterHoldSeconds = 0.01f;
constexpr float kLimiterReleaseSeconds = 0.25f;

bool finite(float v) { return std::isfinite(v); }

// Full on both sides in the middle; towards one side the other fades out.
float sideGain(float pan, int channel, int channels) {
    // Pan 0.5 gives 0.5 on the left and 1 on the right. Any layout but stereo ignores pan.
    if (channels != 2) return 1.0f;
    return channel == 0 ? std::min(1.0f, 1.0f - pan) : std::min(1.0f, 1.0f + pan);
}
} // namespace

// The fallbacks keep both values above zero, because mix divides by the rate.
Mixer::Mixer(int outputRate, int channels) : rate_(outputRate > 0 ? outputRate : 44100), channels_(channels > 0 ? channels : 1) {}

void Mixer::setHeld(bool held) { held_ = held; }

int Mixer::voiceCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // An ended voice can stay in the list while the game still names it, so it is not counted.
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Playing& p) { return !p.ended; }));
}

void Mixer::submit(const std::vector<Voice>& voices) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Voices not found again below stay unwanted, and mix fades them out.
    for (Playing& p : voices_) p.wanted = false;
    for (const Voice& v : voices) {
        // Later code relies on this check: mix wraps by the clip's length and reads its samples
        // without testing for an empty clip.
        if (!v.clip || v.clip->samples.empty() || v.clip->sampleRate <= 0) continue;
        // Clamping does not remove a NaN, so a volume that is not finite becomes silence first.
        float vol = std::isfinite(v.volume) ? std::clamp(v.volume, 0.0f, 4.0f) : 0.0f;
        float pan = finite(v.pan) ? std::clamp(v.pan, -1.0f, 1.0f) : 0.0f;
        double expected = static_cast<double>(v.position) * v.clip->sampleRate;
        // The clip is part of the match, so an id given a new clip starts a new voice while the
        // old one fades out.
        auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Playing& p) { return p.id == v.id && p.clip == v.clip; });
        if (it == voices_.end()) {
            Playing p;
            p.id = v.id;
            p.clip = v.clip;
            p.position = std::max(0.0, expected);
            p.loop = v.loop;
            p.target = vol;
            p.pan = pan;
            // Starting from zero lets mix ramp the voice in without a click, even from the middle
            // of a clip.
            p.volume = 0.0f;
            voices_.push_back(std::move(p));
            continue;
        }
        it->wanted = true;
        it->target = vol;
        it->pan = pan;
        it->loop = v.loop;
        double n = static_cast<double>(it->clip->samples.size());
        double drift = std::fabs(it->position - expected);
        // Measures the short way round the loop: at 990 of 1000 samples with 10 expected, the
        // drift is 20, not 980.
        if (it->loop && n > 0) drift = std::min(drift, n - drift);
        if (drift > kResyncSeconds * it->clip->sampleRate) {
            it->position = std::max(0.0, expected);
            it->ended = false;
        }
    }
}

void Mixer::mix(float* out, int frames) {
    const std::size_t total = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels_);
    std::fill(out, out + total, 0.0f);
    if (held_) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // At 44100 frames a second this is about 0.0028 a frame, so going from silence to full volume
    // takes some 353 frames.
    const float rampStep = 1.0f / (kRampSeconds * static_cast<float>(rate_));
    for (Playing& p : voices_) {
        if (p.ended) continue;
        const ClipSamples& s = p.clip->samples;
        const double n = static_cast<double>(s.size());
        // A 22050 clip on a 44100 device moves half a sample a frame.
        const double step = static_cast<double>(p.clip->sampleRate) / rate_;
        float target = p.wanted ? p.target : 0.0f;
        float side[8];
        for (int c = 0; c < std::min(channels_, 8); ++c) side[c] = sideGain(p.pan, c, channels_);
        for (int f = 0; f < frames; ++f) {
            if (p.position >= n) {
                if (!p.loop) {
                    // The entry stays while the game lists it, so the next submit finds it instead
                    // of starting the sound over.
                    p.ended = true;
                    break;
                }
                // Keeps the overshoot, so the loop does not slip: 1000.5 in a clip of 1000 becomes
                // 0.5.
                p.position = std::fmod(p.position, n);
            }
            auto i = static_cast<std::size_t>(p.position);
            float frac = static_cast<float>(p.position - static_cast<double>(i));
            float a = s[i];
            // The last sample blends into the first when looping, and into silence otherwise.
            float b = i + 1 < s.size() ? s[i + 1] : (p.loop ? s[0] : 0.0f);
            float v = a + (b - a) * frac;
            if (p.volume < target)
                p.volume = std::min(target, p.volume + rampStep);
            else if (p.volume > target)
                p.volume = std::max(target, p.volume - rampStep);
            float o = v * p.volume;
            for (int c = 0; c < channels_; ++c)
                out[static_cast<std::size_t>(f) * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)] +=
                    o * side[std::min(c, 7)];
            p.position += step;
        }
        // A stopped voice ends only once its ramp has reached zero.
        if (!p.wanted && p.volume <= 0.0f) p.ended = true;
    }
    // Stopped voices are forgotten once the game no longer lists them.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Playing& p) { return p.ended && !p.wanted; }),
                  voices_.end());
    limit(out, frames);
    framesMixed_ += static_cast<std::uint64_t>(frames);
}

// The gain drops at once for a peak, holds, then closes a fixed fraction of its distance to 1 each
// frame, about 63% in the release time.
void Mixer::limit(float* out, int frames) {
    const int holdFrames = static_cast<int>(kLimiterHoldSeconds * static_cast<float>(rate_));
    const float release = 1.0f - std::exp(-1.0f / (kLimiterReleaseSeconds * static_cast<float>(rate_)));
    const auto ch = static_cast<std::size_t>(channels_);
    for (std::size_t f = 0; f < static_cast<std::size_t>(frames); ++f) {
        float* frame = out + f * ch;
        float peak = 0.0f;
        // One peak across the channels gives them one gain, so limiting does not shift the sound
        // sideways.
        for (std::size_t c = 0; c < ch; ++c) peak = std::max(peak, std::fabs(frame[c]));
        // The gain this frame needs; never more than that, so nothing passes the ceiling.
        const float needed = peak > kCeiling ? kCeiling / peak : 1.0f;
        if (needed < limiterGain_) {
            limiterGain_ = needed;
            limiterHold_ = holdFrames;
        } else if (limiterHold_ > 0) {
            --limiterHold_;
        } else {
            limiterGain_ = std::min(needed, limiterGain_ + (1.0f - limiterGain_) * release);
        }
        // The gain already fits the ceiling; the clamp catches float rounding.
        for (std::size_t c = 0; c < ch; ++c) frame[c] = std::clamp(frame[c] * limiterGain_, -kCeiling, kCeiling);
    }
}

} // namespace eng
