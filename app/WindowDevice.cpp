/*
 * Picks the device at build time and drives a session in real time: each pass measures the
 * steady-clock time since the last one and hands it to Session::frame, until that returns false.
 */
#include "app/WindowDevice.h"

#include <algorithm>
#include <chrono>

#include "app/Session.h"
#include "engine/platform/Device.h"

namespace app {

std::unique_ptr<eng::Device> makeDevice() {
#ifdef NIGHTOFFICE_HAVE_WINDOW
    return eng::makeWindowDevice();
#else
    return nullptr;
#endif
}

int runWindowLoop(Session& session) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    double played = 0.0;
    const auto& opt = session.options();
    for (;;) {
        auto now = clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // A stall (window dragged, breakpoint) must not jump the game ahead.
        dt = std::clamp(dt, 0.0, 0.1);
        if (!session.frame(dt)) break;
        played += dt;
        // Adds up clamped time: a 3 s stall counts as 0.1 s.
        if (opt.seconds && played >= *opt.seconds) break;
    }
    return 0;
}

} // namespace app
