// The game's own frame without a window: the office, the menu and the ending stepped
// headless, each as a ratio to an empty world's frame measured in the same run; a whole
// office night of game time; and the start to the first headless menu frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEmpty.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/threats/TimerShkatulka.h"
#include "scenes/SceneList.h"

namespace {

constexpr double kStep = 1.0 / 60;
constexpr double kNightSeconds = 360.0;

using bench::Clock;
using bench::emptyFrameMs;
using bench::millisSince;

// A second night, as the menu would continue it; nothing reaches the player's store.
void prepare(eng::World& world) {
    eng::Log::setEcho(false);
    scenes::registerAll(world.scenes());
    world.setService<eng::PrefStore>(eng::PrefStore::memory());
    world.prefs().setInt(pref::kSave, 2);
}

// Neither the hour, the power, hunger, thirst, the Vorlan, the window intruder nor the music
// box may end the office mid-run: the Vorlan is held still as if waiting at the doors, which
// keeps the intruder from the window too.
bool holdOffice() {
    if (!CCTV::instance || !EnergyGG::instance || !TimerShkatulka::instance) return false;
    EnergyGG::instance->speed_am = 1e9f;
    EnergyGG::instance->speed_power = 1e9f;
    CCTV::instance->otrav = true;
    CCTV::instance->vorlanWaiting = true;
    TimerShkatulka::instance->speed_Stamina = 0.0f;
    CCTV::instance->speedGolod = 0.0f;
    CCTV::instance->speedZhazh = 0.0f;
    return true;
}

void BM_StartToFirstMenuFrame(benchmark::State& state) {
    // The first iteration is the real start: nothing of the game has been made yet.
    double first = -1;
    for (auto _ : state) {
        auto start = Clock::now();
        auto world = std::make_unique<eng::World>();
        prepare(*world);
        world->loadSceneNow(scene::kMenu.index);
        world->step(kStep);
        if (first < 0) first = millisSince(start);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["first_ms"] = first;
}

void BM_EmptyFrame(benchmark::State& state) { bench::emptyFrame(state); }

void BM_SceneFrame(benchmark::State& state, SceneId id) {
    eng::World world;
    prepare(world);
    world.loadSceneNow(id.index);
    world.step(kStep);
    if (id.index == scene::kOffice.index && !holdOffice()) {
        state.SkipWithError("the office has no CCTV or EnergyGG");
        return;
    }
    // Past the start-up animations and sequences.
    for (int i = 0; i < 150; ++i) world.step(kStep);
    bench::timeFrames(state, world, [] {});
    if (world.activeSceneIndex() != id.index) state.SetLabel("left the scene");
}

void BM_OfficeNight(benchmark::State& state) {
    const int frames = static_cast<int>(kNightSeconds / kStep + 0.5);
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<eng::World>();
        prepare(*world);
        world->loadSceneNow(scene::kOffice.index);
        world->step(kStep);
        if (!holdOffice()) {
            state.SkipWithError("the office has no CCTV or EnergyGG");
            return;
        }
        state.ResumeTiming();
        for (int i = 0; i < frames; ++i) world->step(kStep);
        state.PauseTiming();
        if (world->activeSceneIndex() != scene::kOffice.index) state.SetLabel("left the office");
        world.reset();
        state.ResumeTiming();
    }
    state.counters["real_time_factor"] =
        benchmark::Counter(kNightSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_StartToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, office, scene::kOffice)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_SceneFrame, menu, scene::kMenu)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_SceneFrame, ending, scene::kEnding)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_OfficeNight)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
