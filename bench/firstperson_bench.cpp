// The first-person body's cost per frame, headless: the shared rig in the pillared arena,
// walking by the stick while a second finger looks from side to side, as a ratio to an
// empty world's frame measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/BenchArena.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerRouter.h"
#include "scenes/kit/FirstPersonRig.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kStep = 1.0 / 60.0;

double millisSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double emptyFrameMs() {
    static const double ms = [] {
        constexpr int kFrames = 200000;
        eng::World world;
        for (int i = 0; i < 100; ++i) world.step(kStep);
        auto start = Clock::now();
        for (int i = 0; i < kFrames; ++i) world.step(kStep);
        return millisSince(start) / kFrames;
    }();
    return ms;
}

void BM_FirstPersonWalkAndLook(benchmark::State& state) {
    eng::Log::setEcho(false);
    eng::World world;
    world.setScreenSize(1920, 1080);
    bench::arena(world);
    eng::GameObject* level = world.create("level");
    scenes::kit::buildFirstPersonRig(world, level, "player", {{0, 0.05f, -10}, 0, 1.6f, true});
    world.step(kStep);
    const eng::Vec2 stick = world.pointer().screenPointOf(world.find("moveStick")).value_or(eng::Vec2{});
    const eng::Vec2 look{1100, 600};
    world.input().fingerDown(1, stick + eng::Vec2{40, 90});  // forward and a little right: a slow circle
    world.input().fingerDown(2, look);
    for (int i = 0; i < 60; ++i) world.step(kStep);

    std::vector<double> times;
    int frame = 0;
    auto all = Clock::now();
    for (auto _ : state) {
        // Side to side, a few pixels a frame.
        const float sway = static_cast<float>((frame++ % 120) < 60 ? 4 : -4);
        world.input().fingerMove(2, look + eng::Vec2{sway * static_cast<float>(frame % 60), 0});
        auto start = Clock::now();
        world.step(kStep);
        times.push_back(millisSince(start));
    }
    const double mean = millisSince(all) / static_cast<double>(times.size());
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["ratio_to_empty"] = mean / emptyFrameMs();
}

void BM_EmptyFrame(benchmark::State& state) {
    eng::World world;
    for (int i = 0; i < 100; ++i) world.step(kStep);
    for (auto _ : state) world.step(kStep);
    state.counters["mean_ms"] = emptyFrameMs();
}

} // namespace

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstPersonWalkAndLook)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_MAIN();
