/*
 * Ties an SDL window, its GL context, input and sound to the game's world. After open succeeds,
 * the loop alternates pollEvents and present: the first drains events, handles a pending return
 * and takes the frame lock, and the second draws, swaps, paces and releases it. Background events
 * reach watch directly, possibly on another thread, so the frame lock and the atomic suspended_
 * and resumePending_ flags are what the two sides share. Coming back is only flagged there; the GL
 * work of resume waits for pollEvents.
 */
#include "engine/platform/sdl/SdlDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/WindowFit.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/gl/PngWriter.h"
#include "engine/render/gl/ProgramBinaries.h"

namespace eng {

namespace {
// The display rate assumed when vertical sync was asked for but the driver cannot give it.
constexpr int kVSyncFallbackRate = 60;
} // namespace

std::unique_ptr<Device> makeWindowDevice() { return std::make_unique<SdlDevice>(); }

SdlDevice::SdlDevice() = default;

SdlDevice::~SdlDevice() {
    // The watch goes first, so no late background event can reach a device that is half torn down.
    if (videoUp_) SDL_DelEventWatch(&SdlDevice::watch, this);
    if (context_) {
        // Releasing GL objects needs their context to be current. When suspended, or when it
        // cannot be made current, the renderer is told to forget them instead.
        if (!suspended_ && SDL_GL_MakeCurrent(window_, context_) == 0)
            renderer_.releaseGpu();
        else
            renderer_.forgetGpu();
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::filesystem::path SdlDevice::userDataDir() const {
    // An empty organisation keeps the folder at <data>/nightoffice, as the headless runs use.
    if (char* p = SDL_GetPrefPath("", "nightoffice")) {
        // The path copies SDL's string, which makes it possible to free the buffer before
        // returning.
        std::filesystem::path dir(p);
        SDL_free(p);
        return dir;
    }
    Log::line(std::string("No per-user data folder (") + SDL_GetError() + "); keeping data in the current folder");
    return std::filesystem::current_path() / "nightoffice-data";
}

// Shared by open and resume. The attributes act on the next context created, so they come first.
// On failure the reason is left in error.
bool SdlDevice::makeContext(std::string& error) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Getting a context does not prove its version, so the driver's own string decides: "OpenGL ES
    // 3.2" passes, while a desktop string such as "4.6.0" is refused. glGetString may also return
    // null.
    if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        error = std::string("the graphics driver offers ") + (version ? version : "no OpenGL ES") + ", not OpenGL ES 3";
        return false;
    }
    // A new context has no interval applied yet. Since applySwapInterval asks for 0 to 4, -100 can
    // never match and forces the next call through to the driver.
    swapInterval_ = -100;
    return renderer_.init(error);
}

// Builds up in the order the parts depend on each other: video, window, context, sound. A false
// return leaves what was already made in the members, where the destructor finds it.
bool SdlDevice::open(World& world, const DeviceOptions& options, std::string& error) {
    world_ = &world;
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Mouse and touch each arrive once: no touches made up from the mouse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Minimising leads to enterBackground, so without this hint merely losing focus in full screen
    // could suspend the game.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "1");
    const char* needDisplay =
        ". Night Office needs a display for its window; to play or run scripts without one, use --headless";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")" + needDisplay;
        return false;
    }
    // Also tells the destructor that the watch below has to be removed, even if open fails further
    // on.
    videoUp_ = true;
    SDL_AddEventWatch(&SdlDevice::watch, this);
    // With no display SDL falls back to drivers that show nothing; only take those on request.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    std::string chosen = driver ? driver : "";
    // A displayless driver counts as requested only if the environment variable names that same
    // one: "dummy" with SDL_VIDEODRIVER=dummy goes on, but "offscreen" with the variable unset
    // stops here.
    if ((chosen == "offscreen" || chosen == "dummy" || chosen == "evdev") && !(asked && chosen == asked)) {
        error = std::string("there is no display to open a window on") + needDisplay;
        return false;
    }

    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A 24-bit depth with stencil, the format of the renderer's own targets: drivers
    // otherwise pick a 32-bit depth that the still image of the view cannot be copied into.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The longer side becomes the width, so 720x1280 opens as 1280x720. If either size is zero or
    // negative it lands in h, and both are then replaced below.
    int w = std::max(options.width, options.height), h = std::min(options.width, options.height);  // landscape
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{};
        // A usable area of 1920x1040 leaves 1536x832 at 80%, which holds 92 steps of 16x9, giving
        // 1472x828. If the bounds cannot be read, the zeros select the fixed 1280x720.
        const WindowFit fit = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? fitWindow(usable.w, usable.h) : fitWindow(0, 0);
        w = fit.width;
        h = fit.height;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, w),
                               std::max(1, h), flags);
    if (!window_) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")" + needDisplay;
        return false;
    }
    // Set before makeContext, which initialises the renderer, so the folder is already known by
    // then.
    ProgramBinaries::setFolder(options.programCache);
    if (!makeContext(error)) return false;
    applySwapInterval(world);
    updateSize(world);

    std::string audioError;
    if (auto backend = SdlAudioBackend::open(audioError)) {
        // The plain pointer is taken before ownership moves to the world; the device keeps it only
        // to hold and release sound.
        audio_ = backend.get();
        world.audio().setBackend(std::move(backend));
    } else {
        Log::line("Playing without sound: " + audioError);
    }
    world.setService<Platform>(std::make_unique<SdlPlatform>());
    lastFrame_ = SDL_GetPerformanceCounter();
    return true;
}

// Window units and drawable pixels can differ on high-density displays, so both are kept: input
// receives the whole viewport, while rendering and the world's screen size use pixels.
void SdlDevice::updateSize(World& world) {
    if (!window_) return;
    SDL_GetWindowSize(window_, &view_.windowW, &view_.windowH);
    SDL_GL_GetDrawableSize(window_, &view_.pixelW, &view_.pixelH);
    if (view_.pixelW <= 0 || view_.pixelH <= 0) {
        view_.pixelW = view_.windowW;
        view_.pixelH = view_.windowH;
    }
    world.setScreenSize(std::max(1, view_.pixelW), std::max(1, view_.pixelH));
}

void SdlDevice::setFullscreen(bool on) {
    if (window_ && SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::line(std::string("Cannot switch full screen: ") + SDL_GetError());
}

bool SdlDevice::fullscreen() const {
    // The desktop flag includes the bit of SDL_WINDOW_FULLSCREEN, so either kind of full screen
    // counts.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// SDL calls this as an event is added, before the loop polls it, on whichever thread sent it. It
// must therefore make no GL calls, and takes the frame lock before touching the store.
int SDLCALL SdlDevice::watch(void* self, SDL_Event* e) {
    auto* d = static_cast<SdlDevice*>(self);
    switch (e->type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        // The system may give us no more time after this: write the store out now.
        d->enterBackground();
        break;
    case SDL_APP_TERMINATING:
    case SDL_APP_LOWMEMORY: {
        std::lock_guard<std::recursive_mutex> lock(d->frame_);
        if (d->world_) d->world_->prefs().flush();
        break;
    }
    case SDL_APP_DIDENTERFOREGROUND:
        // Only a flag is set, because rebuilding and using the context belongs to the thread that
        // runs pollEvents.
        d->resumePending_ = true;
        break;
    default:
        break;
    }
    return 1;
}

void SdlDevice::enterBackground() {
    std::lock_guard<std::recursive_mutex> lock(frame_);
    // Flushing comes before the early return, so the second of the two background events still
    // writes out anything changed since the first. The sound is held only once.
    if (world_) world_->prefs().flush();
    if (suspended_) return;
    suspended_ = true;
    if (audio_) audio_->hold(true);
}

void SdlDevice::resume(World& world) {
    // Cleared before the work starts, so a foreground event arriving during it is kept for the
    // next poll.
    resumePending_ = false;
    // Showing or maximising a window also asks for a resume, even when the game was never
    // suspended.
    if (!suspended_) return;
    suspended_ = false;
    if (contextLost_ || SDL_GL_MakeCurrent(window_, context_) != 0) {
        // The old context and everything in it are gone: start afresh.
        renderer_.forgetGpu();
        if (context_) SDL_GL_DeleteContext(context_);
        context_ = nullptr;
        std::string error;
        if (!makeContext(error)) {
            Log::line("Cannot rebuild the graphics after returning: " + error);
        } else {
            ++rebuilds_;
            applySwapInterval(world);
        }
        contextLost_ = false;
    }
    updateSize(world);
    if (audio_) audio_->hold(false);
    // A press held when the app left cannot be finished.
    input_.cancelAll(world);
    world.input().noteReturned();
    lastFrame_ = SDL_GetPerformanceCounter();
}

void SdlDevice::dropContextForTest() { contextLost_ = true; }

// Returns false once the window is to close, and then takes no frame lock. Input sees each event
// first, and what it consumes never reaches the window handling here.
bool SdlDevice::pollEvents(World& world) {
    world_ = &world;
    endFrame();  // a frame that was never presented
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (input_.handle(e, world, view_)) continue;
        switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_KEYDOWN:
            // Key repeats are ignored, otherwise holding F11 would keep flipping the mode.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_F11 ||
                                  (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))))
                setFullscreen(!fullscreen());
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED:
                updateSize(world);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                enterBackground();
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                resumePending_ = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focusLost_ = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                if (focusLost_) world.input().noteReturned();
                focusLost_ = false;
                break;
            case SDL_WINDOWEVENT_CLOSE:
                closed_ = true;
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    if (resumePending_) resume(world);
    if (closed_) return false;
    if (!suspended_) {
        // The lock stays held after returning, and present or the next pollEvents releases it.
        // While suspended there is no frame to protect, so it is not taken.
        frame_.lock();
        frameLocked_ = true;
    }
    return true;
}

void SdlDevice::endFrame() {
    if (frameLocked_) {
        frameLocked_ = false;
        frame_.unlock();
    }
}

void SdlDevice::applySwapInterval(World& world) {
    int want = world.renderSettings().vSyncCount > 0 ? std::min(world.renderSettings().vSyncCount, 4) : 0;
    if (want == swapInterval_) return;
    // Remembered even if the driver refuses, so the refusal is not retried every frame.
    swapInterval_ = want;
    bool set = SDL_GL_SetSwapInterval(want) == 0;
    if (!set && want > 1) set = SDL_GL_SetSwapInterval(1) == 0;
    // The driver may accept the call and still report interval 0, so both answers are needed
    // before present relies on the swap to wait.
    swapWaits_ = want > 0 && set && SDL_GL_GetSwapInterval() != 0;
}

// Where the driver will not wait for the display (a virtual one), the target frame rate
// caps the loop instead, or the frame rate of the vertical sync that was asked for.
int SdlDevice::frameCap(const RenderSettings& rs, bool swapWaits) {
    if (rs.vSyncCount <= 0) return std::max(rs.targetFrameRate, 0);
    if (swapWaits) return 0;
    // With a vSyncCount of 2 and no target rate, 60 / 2 holds the loop to 30 frames a second.
    return rs.targetFrameRate > 0 ? rs.targetFrameRate : kVSyncFallbackRate / std::min(rs.vSyncCount, 4);
}

void SdlDevice::pace(World& world) {
    const RenderSettings& rs = world.renderSettings();
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 now = SDL_GetPerformanceCounter();
    const int cap = frameCap(rs, swapWaits_);
    if (cap <= 0) {
        lastFrame_ = now;
        return;
    }
    Uint64 period = freq / static_cast<Uint64>(std::min(cap, 1000));
    Uint64 due = lastFrame_ + period;
    if (now < due) {
        Uint64 ms = (due - now) * 1000 / freq;
        // Sleeping can overrun, so the last stretch is spun. At 10,000,000 ticks a second and a
        // cap of 60, the period is 166666 ticks; with 100000 left, ms is 10, so it sleeps 9 and
        // spins the rest.
        if (ms > 1) SDL_Delay(static_cast<Uint32>(ms - 1));
        while (SDL_GetPerformanceCounter() < due) {
        }
        // Counting from the due time, not the moment the spin ended, keeps small overshoots from
        // adding up.
        lastFrame_ = due;
    } else {
        // Running late: start counting again instead of rushing to catch up.
        lastFrame_ = now;
    }
}

void SdlDevice::present(World& world) {
    if (!suspended_ && window_ && context_ && renderer_.ready()) {
        applySwapInterval(world);
        renderer_.render(world, view_.pixelW, view_.pixelH, input_.hover());
        SDL_GL_SwapWindow(window_);
        pace(world);
    }
    // Outside the condition, so the lock is released even when nothing could be drawn.
    endFrame();
}

// Draws the frame again without swapping or pacing. The sizes are filled in even when the result
// is empty.
std::vector<std::uint8_t> SdlDevice::capture(World& world, int& width, int& height) {
    width = view_.pixelW;
    height = view_.pixelH;
    if (suspended_ || !renderer_.ready()) return {};
    renderer_.render(world, width, height, input_.hover());
    return renderer_.readPixels(width, height);
}

bool SdlDevice::screenshot(World& world, const std::filesystem::path& file, std::string& error) {
    // capture would only return an empty image in these two cases, so they are tested here to give
    // a reason.
    if (suspended_) {
        error = "the game is in the background";
        return false;
    }
    if (!renderer_.ready()) {
        error = "the window has no graphics";
        return false;
    }
    int w = 0, h = 0;
    auto px = capture(world, w, h);
    return PngWriter::write(file, w, h, px, true, error);
}

} // namespace eng
