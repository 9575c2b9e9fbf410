#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioSystem.h"

namespace eng {

struct AudioClip;

// Our small mixer: the frame's voices in, interleaved float samples out. submit runs on the
// game thread, mix on the sound card's; a voice keeps its own place between frames and is
// only moved when the game's idea of its place has drifted far (a restart or a seek).
// Volume changes and stops ramp over a few milliseconds so they never click. A limiter
// holds the sum under full scale: it does nothing until a peak would pass the ceiling,
// so ordinary play is never pumped, and it lets go slowly after a loud moment.
class Mixer {
public:
    static constexpr float kCeiling = 0.891f;  // -1 dBFS
    Mixer(int outputRate, int channels);

    void submit(const std::vector<Voice>& voices);
    void mix(float* out, int frames);
    // While held, mix writes silence and no voice moves on.
    void setHeld(bool held);
    bool held() const { return held_; }

    int outputRate() const { return rate_; }
    int channels() const { return channels_; }
    std::uint64_t framesMixed() const { return framesMixed_.load(); }
    int voiceCount() const;

private:
    struct Playing {
        std::uint64_t id = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;  // in clip samples
        float volume = 0.0f;
        float target = 0.0f;
        float pan = 0.0f;
        bool loop = false;
        bool wanted = true;  // still in the game's latest set
        bool ended = false;
    };

    void limit(float* out, int frames);

    mutable std::mutex mutex_;
    float limiterGain_ = 1.0f;
    int limiterHold_ = 0;
    std::vector<Playing> voices_;
    int rate_;
    int channels_;
    std::atomic<bool> held_{false};
    std::atomic<std::uint64_t> framesMixed_{0};
};

} // namespace eng
