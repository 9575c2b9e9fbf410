/*
 * Holds one run of the game: the world and, when there is a window, the device that feeds and
 * shows it. The constructor registers the scenes, start prepares storage, random numbers, adverts
 * and the device and then loads the first scene, and frame moves the world on by one step per
 * call. A false result from frame means that the run is over.
 */
#include "app/Session.h"

#include <cstdlib>
#include <system_error>

#include "engine/ads/AdService.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "scenes/SceneList.h"

namespace app {
namespace {

// Headless adverts finish at once unless a run asks to see them; a window shows them.
eng::AdMode adMode(const std::string& option, bool window) {
    // A named mode wins with or without a window; only an empty or unknown name falls through to
    // the default.
    if (option == "overlay") return eng::AdMode::Overlay;
    if (option == "fail-load") return eng::AdMode::FailLoad;
    if (option == "fail-show") return eng::AdMode::FailShow;
    if (option == "expire") return eng::AdMode::Expire;
    if (option == "instant") return eng::AdMode::Instant;
    return window ? eng::AdMode::Overlay : eng::AdMode::Instant;
}

} // namespace

Session::Session(const Options& options, std::unique_ptr<eng::Device> device)
    : options_(options), device_(std::move(device)) {
    scenes::registerAll(world_.scenes());
}

Session::~Session() {
    // Nothing written in the last frame may be lost.
    world_.prefs().flush();
}

std::filesystem::path Session::defaultDataDir() {
    // A variable that is set but empty counts as not set, here and in programCacheDir.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "nightoffice";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "nightoffice";
    return std::filesystem::current_path() / "nightoffice-data";
}

std::filesystem::path Session::programCacheDir() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "nightoffice" / "programs";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "nightoffice" / "programs";
    // Unlike the data folder, the cache has no fallback in the current folder; an empty path
    // stands for none.
    return {};
}

bool Session::start(std::string& error) {
    if (!options_.dataDir.empty())
        dataDir_ = options_.dataDir;
    else if (device_)
        dataDir_ = device_->userDataDir();
    else
        dataDir_ = defaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (ec) {
        // Not fatal: the run goes on with preferences held in memory.
        eng::Log::line("Cannot create the data folder " + dataDir_.string() + " (" + ec.message() +
                       "); progress will not be kept this run");
        world_.setService<eng::PrefStore>(eng::PrefStore::memory());
    } else {
        world_.setService<eng::PrefStore>(eng::PrefStore::open(dataDir_ / "prefs.db"));
    }
    // Without --seed the seed is a fixed 1, so such runs start from the same random state.
    world_.random().seed(options_.seed.value_or(1));
    world_.ads().setMode(adMode(options_.ads, device_ != nullptr));
    if (options_.window) world_.setScreenSize(options_.window->width, options_.window->height);
    if (device_) {
        eng::DeviceOptions dopt;
        dopt.programCache = programCacheDir();
        if (options_.window) {
            dopt.width = options_.window->width;
            dopt.height = options_.window->height;
        }
        if (!device_->open(world_, dopt, error)) return false;
    }
    // After the device, whose platform reads the real device's language.
    if (!options_.language.empty()) world_.platform().setSystemLanguage(options_.language);
    // parseOptions only bounds the number to 1000, so a scene that isn't registered is caught
    // here, before the load.
    if (!world_.scenes().byIndex(options_.scene)) {
        error = "there is no scene " + std::to_string(options_.scene);
        return false;
    }
    world_.loadSceneNow(options_.scene);
    return true;
}

bool Session::frame(double dt) {
    if (device_) {
        // Events come before the step, so input counts in the same frame.
        if (!device_->pollEvents(world_)) return false;
        // While suspended the world gets no step, yet the call succeeds, so a script's frame count
        // still runs on.
        if (device_->suspended()) return true;
    }
    world_.step(dt);
    if (device_) device_->present(world_);
    // A quit asked for during the step takes effect after that frame has been shown.
    return !world_.platform().quitRequested();
}

} // namespace app
