// Any command line (arguments split at NUL bytes): parsing never crashes, and what it accepts
// is within the ranges the main loop counts frames with.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\0')
            args.emplace_back();
        else
            args.back().push_back(static_cast<char>(data[i]));
    }
    app::Options o;
    if (!app::parseOptions(args, o)) {
        if (!(std::isfinite(o.fps) && o.fps >= 1 && o.fps <= 1000)) __builtin_trap();
        if (o.seconds && !(std::isfinite(*o.seconds) && *o.seconds >= 0 && *o.seconds * o.fps < 1e12)) __builtin_trap();
        if (o.window && !(o.window->width >= o.window->height && o.window->height > 0)) __builtin_trap();
        if (o.scene < 0) __builtin_trap();
    }
    return 0;
}
