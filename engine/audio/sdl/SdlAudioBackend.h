#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/Mixer.h"

namespace eng {

// The sound card through SDL's audio callback, fed by our mixer.
class SdlAudioBackend : public AudioBackend {
public:
    // Null (with a reason) when no sound device can be opened.
    static std::unique_ptr<SdlAudioBackend> open(std::string& error);
    ~SdlAudioBackend() override;

    void submit(const std::vector<Voice>& voices) override;
    // The app is in the background: the card plays nothing and voices keep their place.
    void hold(bool held);
    Mixer& mixer() { return *mixer_; }
    std::string driver() const;

private:
    SdlAudioBackend() = default;
    static void SDLCALL callback(void* self, Uint8* stream, int len);

    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<Mixer> mixer_;
};

} // namespace eng
