#pragma once
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/input/sdl/SdlInput.h"
#include "engine/platform/Device.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlRenderer.h"

namespace eng {

class SdlAudioBackend;

// The real device: an SDL window with a GL ES 3.0 context, SDL input and sound.
//
// The app needs only: open once, then every frame pollEvents; when not suspended,
// step the world and present. present paces frames to the target frame rate when
// vertical sync is off or the driver cannot give it.
//
// Leaving the app (Android's background events, arriving on another thread, or a minimised
// window on desktop) writes the store out, holds sound and makes suspended() true; no GL call
// is made until the player is back. The game's own time scale and sound settings are never
// touched, so they are exactly what they were. A context lost meanwhile is rebuilt.
class SdlDevice : public Device {
public:
    SdlDevice();
    ~SdlDevice() override;

    bool open(World& world, const DeviceOptions& options, std::string& error) override;
    bool pollEvents(World& world) override;
    bool suspended() const override { return suspended_; }
    void present(World& world) override;
    bool screenshot(World& world, const std::filesystem::path& file, std::string& error) override;
    std::filesystem::path userDataDir() const override;

    // The frame as it would be presented now (RGBA, bottom row first).
    std::vector<std::uint8_t> capture(World& world, int& width, int& height);
    GlRenderer& renderer() { return renderer_; }
    SDL_Window* window() const { return window_; }
    SdlAudioBackend* audio() const { return audio_; }
    int contextRebuilds() const { return rebuilds_; }
    void setFullscreen(bool on);
    bool fullscreen() const;
    // Frames a second present holds the loop to (0: unpaced), given whether the driver took
    // the swap interval and so waits for the display itself.
    static int frameCap(const RenderSettings& settings, bool swapWaits);
    bool swapWaits() const { return swapWaits_; }
    // Drops the GL context as a phone may while the app is away (tests).
    void dropContextForTest();

private:
    static int SDLCALL watch(void* self, SDL_Event* e);
    void enterBackground();
    void resume(World& world);
    bool makeContext(std::string& error);
    void updateSize(World& world);
    void applySwapInterval(World& world);
    void pace(World& world);
    void endFrame();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool videoUp_ = false;
    bool closed_ = false;
    GlRenderer renderer_;
    SdlInput input_;
    SdlViewport view_;
    World* world_ = nullptr;
    SdlAudioBackend* audio_ = nullptr;  // owned by the world's sound system
    std::atomic<bool> suspended_{false};
    std::atomic<bool> resumePending_{false};
    // Only a focus that was lost first counts as the player coming back.
    bool focusLost_ = false;
    bool contextLost_ = false;
    int rebuilds_ = 0;
    int swapInterval_ = -100;
    bool swapWaits_ = false;  // the driver took the swap interval asked for
    std::uint64_t lastFrame_ = 0;
    // Held from the end of pollEvents to the end of present: background events from the
    // system's thread wait for the frame to finish before they touch the store.
    std::recursive_mutex frame_;
    bool frameLocked_ = false;
};

} // namespace eng
