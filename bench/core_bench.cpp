// Frame cost with many live components and repeating sequences; starting and stopping sequences.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

// Load for the three benchmarks: Update and lap() give the stepped world per-frame work, while
// idle() only supplies a sequence to start or stop.
struct Ticker : Behaviour<Ticker> {
    float t = 0;
    int laps = 0;
    void Update() override { t += Time::deltaTime(); }
    // Repeats by starting a fresh sequence after each wait instead of looping, so the frame figure
    // includes sequence turnover; 0.01 s is shorter than the 1/60 s step.
    Routine lap() {
        co_await Wait(0.01);
        ++laps;
        StartCoroutine(lap());
    }
    // The benchmarks using this never step their world, so it stays pending until stopped.
    Routine idle() { co_await Wait(1000.0); }
};

void BM_FrameThousandObjects(benchmark::State& state) {
    Log::setEcho(false);
    World world;
    for (int i = 0; i < 1000; ++i) {
        auto* t = world.create("o" + std::to_string(i))->AddComponent<Ticker>();
        t->StartCoroutine(t->lap());
    }
    // Untimed, to keep first-frame work out of the figure.
    world.step(1.0 / 60);
    for (auto _ : state) world.step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameThousandObjects)->Unit(benchmark::kMicrosecond);

void BM_StartSequence(benchmark::State& state) {
    Log::setEcho(false);
    World world;
    auto* t = world.create("o")->AddComponent<Ticker>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(t->StartCoroutine(t->idle()));
        state.PauseTiming();
        // Started sequences pile up here; clearing them past 10000, with the clock paused, bounds
        // the backlog without timing the cleanup.
        if (world.scheduler().running() > 10000) {
            t->StopAllCoroutines();
            world.scheduler().reap();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartSequence);

void BM_StopSequence(benchmark::State& state) {
    Log::setEcho(false);
    World world;
    auto* t = world.create("o")->AddComponent<Ticker>();
    for (auto _ : state) {
        state.PauseTiming();
        RoutineId id = t->StartCoroutine(t->idle());
        state.ResumeTiming();
        // Stop and reap are timed together; the start above is not.
        t->StopCoroutine(id);
        world.scheduler().reap();
    }
}
BENCHMARK(BM_StopSequence);

} // namespace

BENCHMARK_MAIN();
