// Frame time of the walk to work through the window device, at 1280x720 and 640x360 at every
// quality level on a private Xvfb with Mesa's software renderer: the street from the bus
// stop, the lobby from its doors, and the first corridor with the Vorlan in its doorway.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchFrames.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/SceneIds.h"
#include "scenes/SceneList.h"
#include "scenes/firstnight/FirstNightLayout.h"

namespace {

constexpr double kStep = 1.0 / 60;
constexpr double kSettleSeconds = 1.0;

struct Spot {
    float z;               // where the walker stands on the way, facing along it
    bool glimpse = false;  // with the figure shown at the corridor's end
};

bool enterWalk(eng::World& world, const Spot& spot, std::string& error) {
    scenes::registerAll(world.scenes());
    world.setService<eng::PrefStore>(eng::PrefStore::memory());
    world.loadSceneNow(scene::kFirstNight.index);
    world.step(kStep);
    eng::GameObject* body = world.findWithTag("Player");
    eng::GameObject* figure = world.find("vorlanGlimpse");
    if (!body || !figure) {
        error = "the walk has no walker or no glimpse";
        return false;
    }
    eng::Vec3 at = body->transform.position();
    at.z = spot.z;
    body->transform.setPosition(at);
    figure->SetActive(spot.glimpse);
    for (double t = 0; t < kSettleSeconds; t += kStep) world.step(kStep);
    if (world.activeSceneIndex() != scene::kFirstNight.index) {
        error = "the walk left its scene";
        return false;
    }
    return true;
}

void BM_Walk(benchmark::State& state, Spot spot, const char* what) {
    eng::World world;
    bench::timeFrames(
        state, world, [spot](eng::World& w, std::string& error) { return enterWalk(w, spot, error); }, what);
}

BENCHMARK_CAPTURE(BM_Walk, street, Spot{scenes::firstnight::kSpawnZ}, "the street from the bus stop")
    ->Apply(bench::frameArgs)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Walk, lobby, Spot{scenes::firstnight::kInnerDoorsZ + 1.0f}, "the lobby from its doors")
    ->Apply(bench::frameArgs)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Walk, corridor_glimpse, Spot{scenes::firstnight::kRevealZone + 3.0f, true}, "the corridor, the Vorlan at its end")
    ->Apply(bench::frameArgs)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
