// Navigation: building the mesh of an arena, and a frame of a crowd chasing a moving
// player while pies fly.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/BenchArena.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace eng;
using bench::arena;
using bench::block;

namespace {

constexpr double kFrame = 1.0 / 60.0;


void BM_BuildArenaMesh(benchmark::State& state) {
    Log::setEcho(false);
    World w;
    arena(w);
    // The service is fetched once and the same world is rebuilt on each pass, so the arena's own
    // set-up stays outside the timing. The polygon counter is read after the loop and describes
    // the last build.
    auto& nav = w.service<NavWorld>();
    for (auto _ : state) benchmark::DoNotOptimize(nav.build(w));
    state.counters["polygons"] = nav.polygonCount();
}
BENCHMARK(BM_BuildArenaMesh)->Unit(benchmark::kMillisecond);

// The pointers refer to objects made in `w`, so they are only good while this struct lives.
struct Chase {
    World w;
    GameObject* player;
    std::vector<NavMeshAgent*> agents;
    std::vector<Rigidbody*> pies;
    std::size_t nextPie = 0;
    int frame = 0;

    Chase(int agentCount, int pieCount) {
        // The player has to exist before the pies, because throwPie starts each one from the
        // player's position.
        arena(w);
        player = w.create("player");
        for (int i = 0; i < agentCount; ++i) {
            GameObject* o = w.create("enemy" + std::to_string(i));
            // Spreads the chasers evenly on a circle of radius 35: with 30 of them, neighbours
            // stand 12 degrees apart.
            float a = float(i) * (2.0f * kPi / float(agentCount));
            o->transform.localPosition = {std::cos(a) * 35.0f, 0, std::sin(a) * 35.0f};
            auto* ag = o->AddComponent<NavMeshAgent>();
            ag->speed = 8.0f;
            agents.push_back(ag);
        }
        for (int i = 0; i < pieCount; ++i) {
            auto* rb = bench::spawnPie(w, i);
            pies.push_back(rb);
            throwPie(rb, i);
        }
    }
    void throwPie(Rigidbody* rb, int k) {
        // Directions go round in steps of 10 degrees: k = 9 throws along +z, and k = 36 repeats
        // the direction of k = 0.
        float a = float(k % 36) * (2.0f * kPi / 36.0f);
        rb->transform().setPosition(player->transform.position() + Vec3{0, 1.5f, 0});
        // A reused pie still carries its last flight's velocity, and the force would add to it.
        rb->setVelocity({});
        rb->AddForce(Vec3{std::cos(a), 0.15f, std::sin(a)} * 150.0f, ForceMode::Force);
    }
    void step() {
        // The player runs a slow circle; every chaser asks for it every frame.
        float t = float(frame++) * float(kFrame);
        player->transform.setPosition({std::cos(t * 0.2f) * 10.0f, 0, std::sin(t * 0.2f) * 10.0f});
        for (NavMeshAgent* a : agents) a->SetDestination(player->transform.position());
        // With no pies, the index below would be out of range and the modulo would divide by zero.
        if (!pies.empty()) {
            // The oldest pie is thrown again: a weapon firing without pause.
            throwPie(pies[nextPie], int(nextPie));
            nextPie = (nextPie + 1) % pies.size();
        }
        w.step(kFrame);
    }
};

void BM_ChaseFrame(benchmark::State& state) {
    Log::setEcho(false);
    Chase c(int(state.range(0)), int(state.range(1)));
    // Two seconds of untimed frames. With 100 pies this rethrows every one at least once, so they
    // are spread out in flight rather than all just launched together.
    for (int i = 0; i < 120; ++i) c.step();
    for (auto _ : state) c.step();
}
BENCHMARK(BM_ChaseFrame)->Args({30, 0})->Args({30, 100})->ArgNames({"agents", "pies"})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
