#include "scenes/look/LookSounds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundBank.h"

namespace scenes::look {
namespace {

constexpr int kRate = eng::SoundBank::kSampleRate;
constexpr float kTau = 6.28318530718f;
constexpr float kShriekPitch[] = {1.0f, 0.82f, 1.22f};
constexpr int kShriekVariants = static_cast<int>(sizeof(kShriekPitch) / sizeof(kShriekPitch[0]));

// A struck bell: a few inharmonic partials, each dying away at its own rate.
void bell(std::vector<float>& out, float start, float pitch, float gain) {
    const float partials[][3] = {{1.0f, 1.0f, 1.4f}, {2.0f, 0.55f, 2.2f}, {2.76f, 0.35f, 3.0f}, {5.4f, 0.15f, 5.0f}};
    const std::size_t first = static_cast<std::size_t>(start * kRate);
    for (std::size_t i = first; i < out.size(); ++i) {
        const float t = static_cast<float>(i - first) / kRate;
        const float attack = t < 0.005f ? t / 0.005f : 1.0f;
        float v = 0.0f;
        for (const auto& p : partials) v += p[1] * std::sin(kTau * pitch * p[0] * t) * std::exp(-p[2] * t);
        out[i] += gain * attack * v;
    }
}

// Linear-step resampling: a higher pitch is also a shorter sound.
std::vector<float> pitched(const std::vector<float>& in, float pitch) {
    std::vector<float> out;
    if (in.empty()) return out;
    const std::size_t n = static_cast<std::size_t>(static_cast<float>(in.size()) / pitch);
    out.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float at = static_cast<float>(i) * pitch;
        const std::size_t k = static_cast<std::size_t>(at);
        const float f = at - static_cast<float>(k);
        const float a = in[std::min(k, in.size() - 1)];
        const float b = in[std::min(k + 1, in.size() - 1)];
        out[i] = a + (b - a) * f;
    }
    return out;
}

std::shared_ptr<const eng::AudioClip> make(const std::string& name, std::vector<float> samples) {
    float peak = 0.0f;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    if (peak > 0.9f)
        for (float& v : samples) v *= 0.9f / peak;
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = name;
    clip->sampleRate = kRate;
    clip->samples = std::move(samples);
    return clip;
}

} // namespace

std::shared_ptr<const eng::AudioClip> chimeClip() {
    static const std::shared_ptr<const eng::AudioClip> clip = [] {
        std::vector<float> s(static_cast<std::size_t>(3.4f * kRate), 0.0f);
        // A falling third and a low fifth: the clock striking, not a fanfare.
        bell(s, 0.0f, 659.3f, 0.35f);
        bell(s, 0.45f, 523.3f, 0.35f);
        bell(s, 0.9f, 392.0f, 0.45f);
        return make("chime", std::move(s));
    }();
    return clip;
}

std::shared_ptr<const eng::AudioClip> shriekClip(int variant) {
    static std::mutex lock;
    static std::map<int, std::shared_ptr<const eng::AudioClip>> made;
    const int v = ((variant % kShriekVariants) + kShriekVariants) % kShriekVariants;
    std::lock_guard<std::mutex> guard(lock);
    auto& slot = made[v];
    if (slot) return slot;
    std::shared_ptr<const eng::AudioClip> source = eng::SoundBank::shared().get("screamer");
    // Still the screamer sound to whoever counts what was played, whatever its pitch.
    std::vector<float> samples = pitched(source->samples, kShriekPitch[v]);
    // Its loudest stroke well under full scale, whatever the pitching did to it, so that the
    // office's hum under it still leaves room before clipping.
    constexpr float kShriekPeak = 0.8f;
    float peak = 0.0f;
    for (float x : samples) peak = std::max(peak, std::fabs(x));
    if (peak > 0.0f)
        for (float& x : samples) x *= kShriekPeak / peak;
    slot = make(source->name.empty() ? "screamer" : source->name, std::move(samples));
    return slot;
}

std::shared_ptr<const eng::AudioClip> telephoneCallClip(int night, std::string_view words, std::string_view language,
                                                        const eng::SpeechVoice& voice) {
    constexpr float kVoicePitch[] = {1.0f, 0.94f, 1.05f, 0.9f, 0.97f};
    constexpr int kNights = static_cast<int>(sizeof(kVoicePitch) / sizeof(kVoicePitch[0]));
    constexpr const char* kMessage = "phone_message";
    static std::mutex lock;
    static std::map<std::tuple<int, std::string, std::string>, std::shared_ptr<const eng::AudioClip>> made;
    const int n = (((night - 1) % kNights) + kNights) % kNights;
    std::lock_guard<std::mutex> guard(lock);
    auto& slot = made[{n, std::string(words), std::string(language)}];
    if (slot) return slot;
    const eng::SoundBank& bank = eng::SoundBank::shared();
    std::shared_ptr<const eng::AudioClip> ring = bank.get("phone_ring");
    std::vector<float> s(static_cast<std::size_t>(kTelephoneRingSeconds * kRate), 0.0f);
    // The ring clip is one ring and its pause; it fills the ringing time end to end, a little
    // below the voice that follows, which must carry over the office's hum.
    constexpr float kRingLevel = 0.6f;
    if (!ring->samples.empty())
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = kRingLevel * ring->samples[i % ring->samples.size()];
    std::vector<float> spoken;
    if (std::shared_ptr<const eng::AudioClip> said = eng::Speech::say(kMessage, words, language, voice))
        spoken = said->samples;
    else
        spoken = pitched(bank.get(kMessage)->samples, kVoicePitch[n]);
    s.insert(s.end(), spoken.begin(), spoken.end());
    slot = make(kMessage, std::move(s));
    return slot;
}

std::shared_ptr<const eng::AudioClip> droneClip() {
    static const std::shared_ptr<const eng::AudioClip> clip = [] {
        const float seconds = 6.0f;
        std::vector<float> s(static_cast<std::size_t>(seconds * kRate), 0.0f);
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float swell = std::sin(0.5f * kTau * t / seconds);  // in and out again
            const float beat = 0.6f + 0.4f * std::sin(kTau * 0.7f * t);
            s[i] = 0.25f * swell * beat *
                   (std::sin(kTau * 55.0f * t) + 0.6f * std::sin(kTau * 58.3f * t) + 0.3f * std::sin(kTau * 110.5f * t));
        }
        return make("drone", std::move(s));
    }();
    return clip;
}

} // namespace scenes::look
