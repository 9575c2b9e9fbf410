// Frame time of the walk to work through the window device, at 1280x720 and 640x360 at every
// quality level on a private Xvfb with Mesa's software renderer: the street from the bus
// stop, the lobby from its doors, the first corridor with the Vorlan at its end, and the
// lobby walked through on the held move stick, where nothing of the view holds still.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/BenchFrames.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/PointerRouter.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "scenes/SceneList.h"
#include "scenes/firstnight/FirstNightLayout.h"

namespace {

constexpr double kStep = 1.0 / 60;
constexpr double kSettleSeconds = 1.0;

constexpr float kStickPush = 200.0f;  // pixels: past the stick's whole range

struct Spot {
    float z;               // where the walker stands on the way, facing along it
    bool glimpse = false;  // with the figure shown at the corridor's end
    bool walking = false;  // the move stick held forward through the timed frames
};

bool enterWalk(eng::World& world, const Spot& spot, int quality, std::string& error) {
    scenes::registerAll(world.scenes());
    world.setService<eng::PrefStore>(eng::PrefStore::memory());
    // The walk's own settings apply the stored quality and cap the frame rate as it starts.
    world.prefs().setInt(pref::kQuality, quality);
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
    if (world.activeSceneIndex() != scene::kFirstNight.index || world.renderSettings().qualityLevel != quality) {
        error = "the walk left its scene or its quality";
        return false;
    }
    world.renderSettings().targetFrameRate = 0;
    world.renderSettings().vSyncCount = 0;
    if (spot.walking) {
        eng::GameObject* stick = world.find("moveStick");
        auto at = stick ? world.pointer().screenPointOf(stick) : std::nullopt;
        if (!at) {
            error = "the move stick is not on screen";
            return false;
        }
        world.input().fingerDown(1, *at);
        world.step(kStep);
        world.input().fingerMove(1, *at + eng::Vec2{0.0f, kStickPush});
    }
    return true;
}

void BM_Walk(benchmark::State& state, Spot spot, const char* what) {
    eng::World world;
    const int quality = static_cast<int>(state.range(2));
    bench::timeFrames(
        state, world, [spot, quality](eng::World& w, std::string& error) { return enterWalk(w, spot, quality, error); },
        what);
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
BENCHMARK_CAPTURE(BM_Walk, lobby_walking, Spot{scenes::firstnight::kInnerDoorsZ + 1.0f, false, true},
                  "walking through the lobby")
    ->Apply(bench::frameArgs)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Walk, corridor_glimpse, Spot{scenes::firstnight::kRevealZone + 3.0f, true},
                  "the corridor, the Vorlan at its end")
    ->Apply(bench::frameArgs)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
