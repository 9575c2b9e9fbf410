#pragma once
// The game's own mixer as the sound card would run it, fed every frame: a headless world
// then has real samples to measure.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/Mixer.h"
#include "engine/core/World.h"

namespace testing_support {

class MixerEar : public eng::AudioBackend {
public:
    static constexpr int kRate = 48000;

    explicit MixerEar(double fps) : frameSamples_(static_cast<int>(kRate / fps)) {}

    // Hands the world a new ear and keeps a view of it.
    static MixerEar& attach(eng::World& world, double fps) {
        auto ear = std::make_unique<MixerEar>(fps);
        MixerEar& view = *ear;
        world.audio().setBackend(std::move(ear));
        return view;
    }

    void submit(const std::vector<eng::Voice>& voices) override {
        mixer_.submit(voices);
        buffer_.assign(static_cast<std::size_t>(frameSamples_) * 2, 0.0f);
        mixer_.mix(buffer_.data(), frameSamples_);
        for (std::size_t i = 0; i < buffer_.size(); ++i) {
            const float v = buffer_[i];
            peak_ = std::max(peak_, std::fabs(v));
            (i % 2 ? right_ : left_) += static_cast<double>(v) * v;
        }
        samples_ += frameSamples_;
        if (!apartClips_.empty()) {
            apartVoices_.clear();
            restVoices_.clear();
            for (const eng::Voice& v : voices) {
                if (among(apartClips_, v))
                    apartVoices_.push_back(v);
                else if (againstClips_.empty() || among(againstClips_, v))
                    restVoices_.push_back(v);
            }
            apart_.hear(apartVoices_, frameSamples_);
            rest_.hear(restVoices_, frameSamples_);
        }
    }

    // From now on also measures the voices of these clips on their own, and against them
    // those of the `against` clips (or all the rest).
    void listenApart(std::vector<std::string> clips, std::vector<std::string> against = {}) {
        apartClips_ = std::move(clips);
        againstClips_ = std::move(against);
        apart_.reset();
        rest_.reset();
    }
    double apartRms(bool right) const { return apart_.rms(right); }
    double restRms(bool right) const { return rest_.rms(right); }

    // Forgets what was heard so far.
    void reset() {
        peak_ = 0;
        left_ = right_ = 0;
        samples_ = 0;
        apart_.reset();
        rest_.reset();
    }
    float peak() const { return peak_; }
    double rmsLeft() const { return samples_ ? std::sqrt(left_ / samples_) : 0.0; }
    double rmsRight() const { return samples_ ? std::sqrt(right_ / samples_) : 0.0; }

private:
    // A second mixer over a share of the voices.
    struct Part {
        eng::Mixer mixer{kRate, 2};
        std::vector<float> buffer;
        double sum[2] = {0, 0};
        long long samples = 0;
        void hear(const std::vector<eng::Voice>& voices, int frames) {
            mixer.submit(voices);
            buffer.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
            mixer.mix(buffer.data(), frames);
            for (std::size_t i = 0; i < buffer.size(); ++i) sum[i % 2] += static_cast<double>(buffer[i]) * buffer[i];
            samples += frames;
        }
        void reset() {
            sum[0] = sum[1] = 0;
            samples = 0;
        }
        double rms(bool right) const { return samples ? std::sqrt(sum[right ? 1 : 0] / static_cast<double>(samples)) : 0.0; }
    };
    static bool among(const std::vector<std::string>& clips, const eng::Voice& v) {
        return v.clip && std::find(clips.begin(), clips.end(), v.clip->name) != clips.end();
    }

    std::vector<std::string> apartClips_, againstClips_;
    std::vector<eng::Voice> apartVoices_, restVoices_;
    Part apart_, rest_;
    eng::Mixer mixer_{kRate, 2};
    int frameSamples_;
    std::vector<float> buffer_;
    float peak_ = 0;
    double left_ = 0, right_ = 0;
    long long samples_ = 0;
};

// The loudest voice of this clip sounding in the frame just stepped, if any.
inline const eng::Voice* voiceOf(eng::World& world, const char* clip) {
    const eng::Voice* found = nullptr;
    for (const eng::Voice& voice : world.audio().lastVoices())
        if (voice.clip && voice.clip->name == clip && (!found || voice.volume > found->volume)) found = &voice;
    return found;
}

// How loud that voice is heard; -1 when none sounds.
inline float voiceVolume(eng::World& world, const char* clip) {
    const eng::Voice* v = voiceOf(world, clip);
    return v ? v->volume : -1.0f;
}

} // namespace testing_support
