#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

struct AudioClip;
class AudioSystem;

// Which of the player's volume settings a source answers to.
enum class AudioBus { Music, Effects, Voice };

// Plays one clip at a time, plus any number of overlapping one-shots.
class AudioSource : public Behaviour<AudioSource> {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    float spatialBlend = 0.0f;  // 0 heard everywhere, 1 fades with distance from the listener
    float maxDistance = 15.0f;
    AudioBus bus = AudioBus::Effects;
    float panStereo = 0.0f;  // -1 left .. +1 right; a spatial source adds its side of the listener

    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;
    float time() const { return position_; }  // seconds into the main clip

    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1.0f;
        float position = 0.0f;
        std::uint64_t voiceId = 0;
    };
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    bool paused() const { return paused_; }
    bool playing() const { return playing_; }
    std::uint64_t voiceId() const { return voiceId_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Moves playback on by real seconds (called by the audio system every frame).
    void advance(float seconds);

private:
    AudioSystem& audio() const;

    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0.0f;
    std::uint64_t voiceId_ = 0;
    std::vector<OneShot> oneShots_;
};

} // namespace eng
