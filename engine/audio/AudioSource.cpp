/*
 * Holds one source's playback state: a main clip with its position, and a list of one-shots. Play
 * and PlayOneShot log the request, take a fresh voice id and wake the source, after which the
 * audio system calls advance until nothing is left playing. Waking works just for registered
 * sources, so OnEnable calls add before Play.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace eng {


// Its own world's, which need not be the newest one.
AudioSystem& AudioSource::audio() const { return gameObject() ? world().audio() : World::current().audio(); }

void AudioSource::Play() {
    // Logged before the null check, so a request without a clip still shows up, with an empty clip
    // name.
    audio().record(AudioRequest::Kind::Play, *this, clip.get());
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    position_ = 0.0f;
    voiceId_ = audio().newVoiceId();
    audio().wake(this);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
    audio().record(AudioRequest::Kind::PlayOneShot, *this, c.get());
    if (!c) return;
    oneShots_.push_back({std::move(c), volumeScale, 0.0f, audio().newVoiceId()});
    audio().wake(this);
}

void AudioSource::Pause() {
    audio().record(AudioRequest::Kind::Pause, *this, clip.get());
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
    audio().record(AudioRequest::Kind::UnPause, *this, clip.get());
    paused_ = false;
}

void AudioSource::Stop() {
    audio().record(AudioRequest::Kind::Stop, *this, clip.get());
    playing_ = false;
    paused_ = false;
    position_ = 0.0f;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::advance(float seconds) {
    if (paused_) return;
    if (playing_ && clip) {
        position_ += seconds;
        float len = clip->length();
        if (position_ >= len) {
            // fmod keeps the overshoot: a 2 s clip at 2.3 s goes on from 0.3 s. A zero length
            // would make it NaN, so such a clip stops instead.
            if (loop && len > 0)
                position_ = std::fmod(position_, len);
            else
                playing_ = false;
        }
    }
    for (auto& s : oneShots_) s.position += seconds;
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const OneShot& s) { return !s.clip || s.position >= s.clip->length(); }),
                    oneShots_.end());
}

void AudioSource::OnEnable() {
    audio().add(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    playing_ = false;
    paused_ = false;
    oneShots_.clear();
    audio().remove(this);
}

void AudioSource::OnDestroy() { audio().remove(this); }

} // namespace eng
