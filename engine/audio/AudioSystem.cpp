#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace eng {

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }

void AudioSystem::add(AudioSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioSystem::remove(AudioSource* s) { sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end()); }

void AudioSystem::record(AudioRequest::Kind kind, const AudioSource& source, const AudioClip* clip) {
    if (requests_.size() > 100000) requests_.erase(requests_.begin(), requests_.begin() + 50000);
    requests_.push_back({kind, source.gameObject() ? source.gameObject()->name : std::string(), clip ? clip->name : ""});
}

int AudioSystem::timesPlayed(const std::string& clipName) const {
    int n = 0;
    for (auto& r : requests_)
        if (r.clip == clipName && (r.kind == AudioRequest::Kind::Play || r.kind == AudioRequest::Kind::PlayOneShot)) ++n;
    return n;
}

AudioListener* AudioSystem::activeListener(World& world) const {
    for (AudioListener* l : world.findObjectsOfType<AudioListener>())
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

float AudioSystem::effectiveVolume(World& world, const AudioSource& s, float own) const {
    float v = own * s.volume * volume;
    if (s.spatialBlend > 0.0f) {
        AudioListener* l = activeListener(world);
        if (!l) return 0.0f;
        float d = distance(l->transform().position(), s.transform().position());
        float att = s.maxDistance > 0 ? clamp01(1.0f - d / s.maxDistance) : 0.0f;
        v *= lerp(1.0f, att, clamp01(s.spatialBlend));
    }
    return v;
}

void AudioSystem::frame(World& world, float dt) {
    voices_.clear();
    if (!pause) {
        auto snapshot = sources_;
        for (AudioSource* s : snapshot) s->advance(dt);
        bool anyListener = activeListener(world) != nullptr;
        for (AudioSource* s : sources_) {
            if (!anyListener || s->paused()) continue;
            if (s->playing() && s->clip)
                voices_.push_back({s->voiceId(), s->clip, s->time(), effectiveVolume(world, *s, 1.0f), s->loop});
            for (auto& o : s->oneShots())
                voices_.push_back({o.voiceId, o.clip, o.position, effectiveVolume(world, *s, o.volumeScale), false});
        }
    }
    if (backend_) backend_->submit(voices_);
}

} // namespace eng
