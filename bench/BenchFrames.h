#pragma once
// The frame loop the window benchmarks share: the real window device on a private Xvfb
// (Mesa's software renderer, no sound card), one timed frame per iteration, the median
// reported as median_ms. Each run's arguments are {width, height, quality level}.
#include <benchmark/benchmark.h>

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

inline testsupport::XvfbDisplay& display() {
    static testsupport::XvfbDisplay d("1920x1080x24");
    return d;
}

// Both window sizes at every quality level.
inline void frameArgs(benchmark::internal::Benchmark* b) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{640, 360}})
        for (int q = 0; q < eng::QualityPresets::count(); ++q) b->Args({w, h, q});
}

// Opens the device on `world` at the run's size and quality, then `setUp(world, error)`
// builds the scene and brings it to the state to time (false skips the run with `error`).
// The label is the quality's name, then `what` if given.
template <class SetUp>
void timeFrames(benchmark::State& state, eng::World& world, SetUp&& setUp, std::string_view what = {}) {
    if (!display().ok()) {
        state.SkipWithError(("needs Xvfb: " + display().reason()).c_str());
        return;
    }
    eng::Log::setEcho(false);
    const int quality = static_cast<int>(state.range(2));
    // Unpaced, so the figure is the time to draw a frame, not the frame budget.
    world.renderSettings().targetFrameRate = 0;
    world.renderSettings().vSyncCount = 0;
    world.renderSettings().qualityLevel = quality;
    // The dummy driver keeps the mixer running without opening a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::SdlDevice device;
    eng::DeviceOptions opt;
    opt.width = static_cast<int>(state.range(0));
    opt.height = static_cast<int>(state.range(1));
    std::string error;
    if (!device.open(world, opt, error) || !setUp(world, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto frame = [&] {
        device.pollEvents(world);
        world.step(1.0 / 60);
        device.present(world);
    };
    // Shaders, textures and glyphs are made on first use.
    for (int i = 0; i < 3; ++i) frame();
    std::vector<double> frames;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        frame();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) state.counters["median_ms"] = frames[frames.size() / 2];
    std::string label = world.renderSettings().qualityNames.at(static_cast<std::size_t>(quality));
    if (!what.empty()) label += ", " + std::string(what);
    state.SetLabel(label);
}

} // namespace bench
