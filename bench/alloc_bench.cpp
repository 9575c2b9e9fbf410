// Heap allocations of one steady frame: the office (night 2, held), the menu and the ending
// stepped headless past their start-up, and the office drawn through the window device.
// Reported as allocs_per_frame; ALLOC_TRACE=1 prints a stack for each one counted.
#include <benchmark/benchmark.h>
#include <execinfo.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "bench/BenchFrames.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "scenes/SceneList.h"
#include "tests/support/CountingNew.h"

namespace {
void printStack() {
    void* frames[24];
    int n = backtrace(frames, 24);
    backtrace_symbols_fd(frames, n, 2);
    write(2, "--\n", 3);
}
} // namespace

namespace {

constexpr double kStep = 1.0 / 60;

bool enter(eng::World& world, SceneId id, std::string& error) {
    eng::Log::setEcho(false);
    scenes::registerAll(world.scenes());
    world.setService<eng::PrefStore>(eng::PrefStore::memory());
    world.prefs().setInt(pref::kSave, 2);
    world.loadSceneNow(id.index);
    world.step(kStep);
    if (id.index == scene::kOffice.index) {
        if (!CCTV::instance || !EnergyGG::instance) {
            error = "the office has no CCTV or EnergyGG";
            return false;
        }
        EnergyGG::instance->speed_am = 1e9f;
        EnergyGG::instance->speed_power = 1e9f;
        CCTV::instance->otrav = true;
    }
    // Past the start-up animations and sequences.
    for (int i = 0; i < 150; ++i) world.step(kStep);
    return true;
}

template <class Frame>
void countFrames(benchmark::State& state, Frame&& frame) {
    auto& counted = testsupport::allocations();
    counted.hook = std::getenv("ALLOC_TRACE") ? printStack : nullptr;
    long frames = 0;
    counted.count = 0;
    for (auto _ : state) {
        counted.on = true;
        frame();
        counted.on = false;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(counted.count.load()) / static_cast<double>(frames);
}

void BM_Headless(benchmark::State& state, SceneId id) {
    eng::World world;
    std::string error;
    if (!enter(world, id, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    countFrames(state, [&] { world.step(kStep); });
}

// The office with the monitor down, drawn in a 1280x720 window at the default quality.
void BM_Window(benchmark::State& state, SceneId id) {
    eng::World world;
    eng::SdlDevice device;
    if (!bench::openWindow(state, world, device, 1280, 720, world.renderSettings().qualityLevel)) return;
    std::string error;
    if (!enter(world, id, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto frame = [&] {
        device.pollEvents(world);
        world.step(kStep);
        device.present(world);
    };
    for (int i = 0; i < 30; ++i) frame();
    countFrames(state, frame);
}

BENCHMARK_CAPTURE(BM_Headless, office, scene::kOffice)->Iterations(600);
BENCHMARK_CAPTURE(BM_Headless, menu, scene::kMenu)->Iterations(600);
BENCHMARK_CAPTURE(BM_Headless, ending, scene::kEnding)->Iterations(600);
BENCHMARK_CAPTURE(BM_Window, office, scene::kOffice)->Iterations(120);
BENCHMARK_CAPTURE(BM_Window, menu, scene::kMenu)->Iterations(120);

} // namespace

BENCHMARK_MAIN();
