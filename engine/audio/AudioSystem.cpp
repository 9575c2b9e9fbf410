/*
 * Tracks the enabled sources and listeners and, once a frame, moves playback on and turns what is
 * sounding into a list of voices. Sources enter sources_ through add and busy_ through wake; frame
 * advances the busy ones, drops those that ended, then gathers voices for the backend. Without a
 * backend it leaves the world in ungathered_, and lastVoices gathers on demand. The lists hold raw
 * pointers, so sources and listeners must be removed before they die.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace eng {

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

void AudioSystem::setBusVolume(AudioBus bus, float v) { 
    // A NaN or infinite setting becomes full volume, so it cannot spread through the product in
    // volumeHeardBy.
    busVolumes_.at(static_cast<std::size_t>(bus)) = std::isfinite(v) ? clamp01(v) : 1.0f;
}

float AudioSystem::busVolume(AudioBus bus) const { return busVolumes_.at(static_cast<std::size_t>(bus)); }

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }

namespace {
bool busy(const AudioSource* s) { return s->playing() || !s->oneShots().empty(); }
} // namespace

void AudioSystem::add(AudioSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) != sources_.end()) return;
    sources_.push_back(s);
    // Covers a source that had started something before it was registered, when wake would have
    // ignored it.
    if (busy(s)) wake(s);
}

void AudioSystem::remove(AudioSource* s) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
    busy_.erase(std::remove(busy_.begin(), busy_.end(), s), busy_.end());
}

void AudioSystem::wake(AudioSource* s) {
    // Listed twice, a source would advance twice a frame and play at double speed.
    if (std::find(busy_.begin(), busy_.end(), s) == busy_.end() &&
        std::find(sources_.begin(), sources_.end(), s) != sources_.end())
        busy_.push_back(s);
}

void AudioSystem::record(AudioRequest::Kind kind, const AudioSource& source, const AudioClip* clip) {
    // At 100,001 entries the oldest 50,000 go, and timesPlayed no longer counts them.
    if (requests_.size() > 100000) requests_.erase(requests_.begin(), requests_.begin() + 50000);
    requests_.push_back({kind, source.gameObject() ? source.gameObject()->name : std::string(), clip ? clip->name : ""});
}

int AudioSystem::timesPlayed(const std::string& clipName) const {
    int n = 0;
    for (auto& r : requests_)
        if (r.clip == clipName && (r.kind == AudioRequest::Kind::Play || r.kind == AudioRequest::Kind::PlayOneShot)) ++n;
    return n;
}

void AudioSystem::addListener(AudioListener* l) {
    if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}

void AudioSystem::removeListener(AudioListener* l) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
}

namespace {
bool hears(const AudioListener* l) { return l->isActiveAndEnabled() && !l->gameObject()->destroyed(); }
} // namespace

AudioListener* AudioSystem::activeListener(World& world) const {
    AudioListener* only = nullptr;
    int live = 0;
    // With one live listener, the usual case, this pass settles it without walking the scene.
    for (AudioListener* l : listeners_)
        if (hears(l) && ++live == 1) only = l;
    if (live <= 1) return only;
    // Several at once is rare: the scene's order decides, as it always has.
    AudioListener* first = nullptr;
    world.forEachObject([&](GameObject* o) {
        if (first) return;
        for (auto& c : o->components())
            if (auto* l = dynamic_cast<AudioListener*>(c.get());
                l && hears(l) && std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) {
                first = l;
                return;
            }
    });
    return first;
}

float AudioSystem::effectiveVolume(World& world, const AudioSource& s, float own) const {
    return volumeHeardBy(s.spatialBlend > 0.0f ? activeListener(world) : nullptr, s, own);
}

float AudioSystem::volumeHeardBy(const AudioListener* l, const AudioSource& s, float own) const {
    float v = own * s.volume * busVolume(s.bus) * volume;
    if (s.spatialBlend > 0.0f) {
        if (!l) return 0.0f;
        float d = distance(l->transform().position(), s.transform().position());
        // With maxDistance 15, a source 3.75 away gets 0.75; at spatialBlend 0.5 the volume is
        // then multiplied by 0.875. A maxDistance of zero or less silences the spatial share.
        float att = s.maxDistance > 0 ? clamp01(1.0f - d / s.maxDistance) : 0.0f;
        v *= lerp(1.0f, att, clamp01(s.spatialBlend));
    }
    return v;
}

float AudioSystem::panHeardBy(const AudioListener* l, const AudioSource& s) const {
    float pan = std::isfinite(s.panStereo) ? s.panStereo : 0.0f;
    if (s.spatialBlend > 0.0f && l) {
        Vec3 to = s.transform().position() - l->transform().position();
        // Right on the ear: no side to hear it from.
        if (dot(to, to) > 1e-6f) pan += dot(to.normalized(), l->transform().right()) * clamp01(s.spatialBlend);
    }
    return std::clamp(pan, -1.0f, 1.0f);
}

void AudioSystem::frame(World& world, float dt) {
    // Cleared even while paused, so the backend is handed an empty set and falls silent.
    voices_.clear();
    ungathered_ = nullptr;
    if (!pause) {
        // A source may start or stop others as it advances.
        advancing_.assign(busy_.begin(), busy_.end());
        for (AudioSource* s : advancing_) s->advance(dt);
        // busy ignores the paused flag, so a paused source keeps its place here and UnPause needs
        // no wake.
        busy_.erase(std::remove_if(busy_.begin(), busy_.end(), [](const AudioSource* s) { return !busy(s); }), busy_.end());
        // Nobody hears a headless frame: its pans and distances wait until a test asks.
        if (backend_)
            gatherVoices(world);
        else
            ungathered_ = &world;
    }
    if (backend_) {
        // A sound is made here, not on the mixer's thread, where it would hold up the card.
        for (const Voice& v : voices_)
            if (v.clip && !v.clip->samples.ready()) v.clip->samples.pcm();
        backend_->submit(voices_);
    }
}

void AudioSystem::gatherVoices(World& world) const {
    voices_.clear();
    const AudioListener* listener = activeListener(world);
    // No listener means no voices at all, even for sources that are not spatial.
    if (!listener) return;
    for (AudioSource* s : sources_) {
        if (s->paused() || !busy(s)) continue;
        const float pan = panHeardBy(listener, *s);
        if (s->playing() && s->clip)
            voices_.push_back({s->voiceId(), s->clip, s->time(), volumeHeardBy(listener, *s, 1.0f), s->loop, pan});
        for (auto& o : s->oneShots())
            voices_.push_back({o.voiceId, o.clip, o.position, volumeHeardBy(listener, *s, o.volumeScale), false, pan});
    }
}

const std::vector<Voice>& AudioSystem::lastVoices() const {
    // The exchange clears the debt first, so later calls in the same frame return the stored list.
    // Positions and volumes are those at the moment of asking.
    if (World* world = std::exchange(ungathered_, nullptr)) gatherVoices(*world);
    return voices_;
}

} // namespace eng
