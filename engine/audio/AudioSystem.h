#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class World;
class AudioSource;
class AudioListener;
struct AudioClip;
enum class AudioBus;

// One sound the backend should be making right now.
struct Voice {
    std::uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    float position = 0.0f;  // seconds
    float volume = 1.0f;    // after source, distance and global volume
    bool loop = false;
    float pan = 0.0f;       // -1 all left, 0 both sides in full, +1 all right
};

// What the game asked of the sound system, as headless runs record it.
struct AudioRequest {
    enum class Kind { Play, PlayOneShot, Pause, UnPause, Stop } kind;
    std::string source;  // object name
    std::string clip;
};

// Where the mixed sound goes: the sound card, or nowhere (headless).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Every frame: the complete set of voices that should sound now.
    virtual void submit(const std::vector<Voice>& voices) = 0;
};

class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();

    float volume = 1.0f;  // global: the pause's, multiplying every bus
    bool pause = false;   // global: every source holds its place

    // The player's volume of one bus, kept within [0, 1].
    void setBusVolume(AudioBus bus, float v);
    float busVolume(AudioBus bus) const;

    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* backend() const { return backend_.get(); }

    // Enabled sources and listeners register themselves.
    void add(AudioSource* source);
    void remove(AudioSource* source);
    // A registered source that started something: from now on it is moved on every frame.
    void wake(AudioSource* source);
    void addListener(AudioListener* listener);
    void removeListener(AudioListener* listener);
    // Called by sources.
    void record(AudioRequest::Kind kind, const AudioSource& source, const AudioClip* clip);
    std::uint64_t newVoiceId() { return nextVoice_++; }

    // After LateUpdate: moves playback on and hands the voices to the backend.
    void frame(World& world, float unscaledDt);

    // The first enabled listener in hierarchy order.
    AudioListener* activeListener(World& world) const;
    float effectiveVolume(World& world, const AudioSource& source, float own) const;
    const std::vector<AudioListener*>& listeners() const { return listeners_; }

    const std::vector<AudioRequest>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }
    // The voices of the last frame; without a backend they are gathered only when asked for.
    const std::vector<Voice>& lastVoices() const;
    // How many times a clip was started (Play or PlayOneShot) since the last clear.
    int timesPlayed(const std::string& clipName) const;

private:
    std::unique_ptr<AudioBackend> backend_;
    float volumeHeardBy(const AudioListener* listener, const AudioSource& source, float own) const;
    float panHeardBy(const AudioListener* listener, const AudioSource& source) const;
    void gatherVoices(World& world) const;

    std::vector<AudioSource*> sources_;
    // Those with something playing or paused: the only ones a frame needs to move on.
    std::vector<AudioSource*> busy_;
    std::vector<AudioSource*> advancing_;  // the frame's copy, kept so it allocates once
    std::vector<AudioListener*> listeners_;
    std::vector<AudioRequest> requests_;
    mutable std::vector<Voice> voices_;
    mutable World* ungathered_ = nullptr;  // the world whose voices are owed to lastVoices
    std::uint64_t nextVoice_ = 1;
    std::array<float, 3> busVolumes_{1.0f, 1.0f, 1.0f};
};

} // namespace eng
