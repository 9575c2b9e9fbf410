#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class World;

struct DeviceOptions {
    // 0: a 16:9 window that fits the display.
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    std::string title = "Night Office";
    // Where linked shader programs are kept between runs; empty: compiled every start.
    std::filesystem::path programCache;
};

// The window, GPU, sound card and input of a real run. The headless runner has none.
class Device {
public:
    virtual ~Device() = default;
    // Opens everything; on failure returns false with a message for the player.
    virtual bool open(World& world, const DeviceOptions& options, std::string& error) = 0;
    // Start of a frame: window and input events into the world's input; false once the
    // window has been closed.
    virtual bool pollEvents(World& world) = 0;
    // While the app is in the background the game holds still (no frames are stepped).
    virtual bool suspended() const { return false; }
    // After the world's frame: draw it and show it.
    virtual void present(World& world) = 0;
    // The last presented frame as a PNG file.
    virtual bool screenshot(World& world, const std::filesystem::path& file, std::string& error) = 0;
    // Where the player's data lives on this device.
    virtual std::filesystem::path userDataDir() const = 0;
};

// Made by the device layer; null when this build has no window support.
std::unique_ptr<Device> makeWindowDevice();

} // namespace eng
