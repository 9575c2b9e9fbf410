#pragma once
// The frame loop the window benchmarks share: the real window device on a private Xvfb
// (Mesa's software renderer, no sound card), one timed frame per iteration, the median
// reported as median_ms, and the CPU of the whole process per frame (the rasteriser's
// threads too) as cpu_ms, which other load on the machine disturbs less. Each run's
// arguments are {width, height, quality level}.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlDevice.h"
#include "engine/render/gl/QualityPresets.h"
#include "tests/engine/window/XvfbDisplay.h"

namespace bench {

// CPU time of every thread of the process so far.
inline double processCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
            static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3);
}

inline testsupport::XvfbDisplay& display() {
    static testsupport::XvfbDisplay d("1920x1080x24");
    return d;
}

// Both window sizes at every quality level.
inline void frameArgs(benchmark::internal::Benchmark* b) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{640, 360}})
        for (int q = 0; q < eng::QualityPresets::count(); ++q) b->Args({w, h, q});
}

// Opens `device` on `world` at this size and quality, unpaced, without a sound card; false
// (the run skipped with the reason) when it cannot.
inline bool openWindow(benchmark::State& state, eng::World& world, eng::SdlDevice& device, int width, int height,
                       int quality) {
    if (!display().ok()) {
        state.SkipWithError(("needs Xvfb: " + display().reason()).c_str());
        return false;
    }
    eng::Log::setEcho(false);
    // Unpaced, so the figure is the time to draw a frame, not the frame budget.
    world.renderSettings().targetFrameRate = 0;
    world.renderSettings().vSyncCount = 0;
    world.renderSettings().qualityLevel = quality;
    // The dummy driver keeps the mixer running without opening a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::DeviceOptions opt;
    opt.width = width;
    opt.height = height;
    std::string error;
    if (!device.open(world, opt, error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    return true;
}

// Opens the device on `world` at the run's size and quality, then `setUp(world, error)`
// builds the scene and brings it to the state to time (false skips the run with `error`).
// The label is the quality's name, then `what` if given.
template <class SetUp>
void timeFrames(benchmark::State& state, eng::World& world, SetUp&& setUp, std::string_view what = {}) {
    const int quality = static_cast<int>(state.range(2));
    eng::SdlDevice device;
    if (!openWindow(state, world, device, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), quality))
        return;
    std::string error;
    if (!setUp(world, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto frame = [&] {
        device.pollEvents(world);
        world.step(1.0 / 60);
        device.present(world);
    };
    // Shaders, textures and glyphs are made on first use, and the still image once the
    // meshes have held still for a few frames.
    for (int i = 0; i < 30; ++i) frame();
    std::vector<double> frames;
    const double cpuStart = processCpuMs();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        frame();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (!frames.empty()) state.counters["cpu_ms"] = (processCpuMs() - cpuStart) / static_cast<double>(frames.size());
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) state.counters["median_ms"] = frames[frames.size() / 2];
    // What the last frame drew: 3D draw calls, meshes copied from the still image, UI quads.
    state.counters["draws"] = device.renderer().lastDrawCalls();
    state.counters["still"] = device.renderer().lastCachedItems();
    state.counters["ui"] = device.renderer().lastUiElements();
    std::string label = world.renderSettings().qualityNames.at(static_cast<std::size_t>(quality));
    if (!what.empty()) label += ", " + std::string(what);
    state.SetLabel(label);
}

} // namespace bench
