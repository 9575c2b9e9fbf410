#pragma once
#include <string>

#include "app/Options.h"

namespace autoplay {

// The game as the autoplayers run it: headless, on their own folder and seed.
inline app::Options headless(const std::string& dataDir, unsigned long long seed, double fps = 60.0) {
    app::Options o;
    o.headless = true;
    o.dataDir = dataDir;
    o.seed = seed;
    o.fps = fps;
    return o;
}

} // namespace autoplay
