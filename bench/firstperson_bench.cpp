// The first-person body's cost per frame, headless: the shared rig in the pillared arena,
// walking by the stick while a second finger looks from side to side, as a ratio to an
// empty world's frame measured in the same run.
#include <benchmark/benchmark.h>

#include "bench/BenchArena.h"
#include "bench/BenchEmpty.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerRouter.h"
#include "scenes/kit/FirstPersonRig.h"

namespace {

constexpr double kStep = bench::kHeadlessStep;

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

    int frame = 0;
    bench::timeFrames(state, world, [&world, &frame, look] {
        // Side to side, a few pixels a frame.
        const float sway = (frame++ % 120) < 60 ? 4.0f : -4.0f;
        world.input().fingerMove(2, look + eng::Vec2{sway * static_cast<float>(frame % 60), 0});
    });
}

void BM_EmptyFrame(benchmark::State& state) { bench::emptyFrame(state); }

} // namespace

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstPersonWalkAndLook)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_MAIN();
