#pragma once
// The headless baseline the frame benchmarks divide by: an empty world's mean frame, timed
// once per run in one batch, as a single empty frame is too short for the clock; and the
// timed frames of a world as a median and a ratio to that baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace bench {

using Clock = std::chrono::steady_clock;
constexpr double kHeadlessStep = 1.0 / 60;

inline double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double emptyFrameMs() {
    static const double ms = [] {
        constexpr int kFrames = 200000;
        eng::World world;
        eng::Log::setEcho(false);
        for (int i = 0; i < 100; ++i) world.step(kHeadlessStep);
        auto start = Clock::now();
        for (int i = 0; i < kFrames; ++i) world.step(kHeadlessStep);
        return millisSince(start) / kFrames;
    }();
    return ms;
}

inline void emptyFrame(benchmark::State& state) {
    eng::World world;
    eng::Log::setEcho(false);
    for (int i = 0; i < 100; ++i) world.step(kHeadlessStep);
    for (auto _ : state) world.step(kHeadlessStep);
    state.counters["mean_ms"] = emptyFrameMs();
}

// One timed frame of `world` per iteration, `before` run untimed ahead of each; reports the
// median frame and the mean as a ratio to the empty frame.
template <class Before>
void timeFrames(benchmark::State& state, eng::World& world, Before before) {
    std::vector<double> times;
    auto all = Clock::now();
    for (auto _ : state) {
        before();
        auto start = Clock::now();
        world.step(kHeadlessStep);
        times.push_back(millisSince(start));
    }
    if (times.empty()) return;
    const double mean = millisSince(all) / static_cast<double>(times.size());
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["ratio_to_empty"] = mean / emptyFrameMs();
}

} // namespace bench
