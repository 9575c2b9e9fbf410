/*
 * Opens the sound card through SDL and joins it to a Mixer: submit passes voices in, and SDL's
 * callback pulls blocks of samples out. The mixer must exist before the device is unpaused,
 * because the callback uses it unchecked.
 */
#include "engine/audio/sdl/SdlAudioBackend.h"

namespace eng {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::callback;
    want.userdata = b.get();
    b->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                     SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    // device_ is 0 here, so the destructor will not shut the subsystem down a second time.
    if (!b->device_) {
        error = std::string("no sound device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Uses the rate and channels SDL granted, which may differ from those asked for; the format
    // may not, so the callback can cast to float.
    b->mixer_ = std::make_unique<Mixer>(have.freq, have.channels);
    SDL_PauseAudioDevice(b->device_, 0);
    return b;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_) {
        // Closing stops the callback before the mixer is destroyed.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SDLCALL SdlAudioBackend::callback(void* self, Uint8* stream, int len) {
    auto* b = static_cast<SdlAudioBackend*>(self);
    // 8192 bytes of stereo floats are 1024 frames.
    int frames = len / static_cast<int>(sizeof(float)) / b->mixer_->channels();
    b->mixer_->mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioBackend::submit(const std::vector<Voice>& voices) { mixer_->submit(voices); }

void SdlAudioBackend::hold(bool held) {
    mixer_->setHeld(held);
    SDL_PauseAudioDevice(device_, held ? 1 : 0);
}

std::string SdlAudioBackend::driver() const {
    const char* d = SDL_GetCurrentAudioDriver();
    return d ? d : "";
}

} // namespace eng
