#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/core/World.h"

namespace eng {
class Device;
}

namespace app {

// One run of the game: the world with its scenes and store, and the device when there is a window.
class Session {
public:
    Session(const Options& options, std::unique_ptr<eng::Device> device);
    ~Session();

    eng::World& world() { return world_; }
    eng::Device* device() { return device_.get(); }
    const Options& options() const { return options_; }

    // Where the store lives: --data-dir, else the per-user data folder.
    static std::filesystem::path defaultDataDir();
    // The per-user cache folder's place for compiled shaders (empty without a home).
    static std::filesystem::path programCacheDir();
    std::filesystem::path dataDir() const { return dataDir_; }

    // Opens the store and the first scene. False (with a message) when it cannot start.
    bool start(std::string& error);
    // One frame of fixed length (headless and scripted runs) or of the given real length.
    // False once the window is closed or the game asked to quit.
    bool frame(double dt);

private:
    Options options_;
    eng::World world_;
    std::unique_ptr<eng::Device> device_;
    std::filesystem::path dataDir_;
};

} // namespace app
