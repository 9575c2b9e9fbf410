#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

// The longest stretch of unscaled time a run or a script line asks for: a day, far beyond any
// night; more would only overflow the frame count.
inline constexpr double kMaxSeconds = 86400;

struct WindowSize {
    int width = 0, height = 0;
};

struct Options {
    bool headless = false;
    std::string dataDir;      // empty: the per-user data folder
    std::optional<unsigned long long> seed;
    double fps = 60.0;
    int scene = 0;
    std::optional<double> seconds;
    std::string script;       // "-" is standard input
    std::string screenshot;
    std::optional<WindowSize> window;  // in pixels; also the headless screen's shape
    // How adverts behave: "instant" (headless default), "overlay" (window default),
    // "fail-load", "fail-show" or "expire"; empty: the default.
    std::string ads;
    bool help = false;
    std::string language;     // the device language this run reports (Russian, German, ...); empty: the device's own
};

// Fills `out` or returns an error message for the player.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& out);
const char* usage();

} // namespace app
