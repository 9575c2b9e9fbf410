// Frame time of the office itself through the window device, with the monitor down (the
// room from the chair, facing the desk) and up (room 0 on screen, past the start-up static),
// at 1280x720 and 640x360, at every quality level, on a private Xvfb with Mesa's software
// renderer.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchFrames.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/PointerRouter.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/threats/TimerShkatulka.h"
#include "scenes/SceneList.h"

namespace {

constexpr int kOffice = scene::kOffice.index;
constexpr double kStep = 1.0 / 60;
// The dip to the desk, the monitor's start-up and its static take under two seconds.
constexpr double kSettleSeconds = 2.5;

void settle(eng::World& world, double seconds) {
    for (double t = 0; t < seconds; t += kStep) world.step(kStep);
}

// A tap on the screen button, as a finger would make it.
bool tap(eng::World& world, const std::string& path) {
    eng::GameObject* o = world.find(path);
    if (!o) return false;
    auto p = world.pointer().screenPointOf(o);
    if (!p) return false;
    world.input().fingerDown(1, *p);
    world.step(kStep);
    world.input().fingerUp(1, *p);
    world.step(kStep);
    return true;
}

bool enterOffice(eng::World& world, bool monitorUp, std::string& error) {
    scenes::registerAll(world.scenes());
    // A second night, as the menu would continue it; nothing is written to the player's store.
    world.setService<eng::PrefStore>(eng::PrefStore::memory());
    world.prefs().setInt(pref::kSave, 2);
    world.loadSceneNow(kOffice);
    world.step(kStep);
    if (!CCTV::instance || !EnergyGG::instance) {
        error = "the office has no CCTV or EnergyGG";
        return false;
    }
    // Neither the hour, the Vorlan, the window intruder nor the music box may end the night
    // mid-run: the Vorlan held as if waiting at the doors keeps the intruder away too.
    EnergyGG::instance->speed_am = 1e9f;
    CCTV::instance->otrav = true;
    CCTV::instance->vorlanWaiting = true;
    if (TimerShkatulka::instance) TimerShkatulka::instance->speed_Stamina = 0.0f;
    if (monitorUp && !tap(world, "OnOpenTVClick")) {
        error = "the monitor's button cannot be tapped";
        return false;
    }
    settle(world, kSettleSeconds);
    eng::GameObject* screen = world.find("gameCanvas");
    if (!screen || screen->activeInHierarchy() != monitorUp || (monitorUp && CCTV::instance->lastCamera != 0)) {
        error = monitorUp ? "the monitor did not come up on room 0" : "the monitor is up";
        return false;
    }
    return true;
}

void BM_Office(benchmark::State& state, bool monitorUp) {
    eng::World world;
    bench::timeFrames(
        state, world, [monitorUp](eng::World& w, std::string& error) { return enterOffice(w, monitorUp, error); },
        monitorUp ? "monitor up" : "monitor down");
}

BENCHMARK_CAPTURE(BM_Office, monitor_down, false)
    ->Apply(bench::frameArgs)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Office, monitor_up, true)
    ->Apply(bench::frameArgs)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
