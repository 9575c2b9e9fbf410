// Physics frame cost: projectiles in flight in a walled arena; the queries the
// first-person body makes every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/BenchArena.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace eng;
using bench::arena;
using bench::block;

namespace {

constexpr double kFrame = 1.0 / 60.0;


// Keeps a fixed number of pies in play: the oldest is thrown again every frame, as a
// weapon firing without pause would.
struct Volley {
    std::vector<Rigidbody*> pies;
    std::size_t next = 0;
    void make(World& w, int count) {
        for (int i = 0; i < count; ++i) {
            auto* rb = bench::spawnPie(w, i);
            pies.push_back(rb);
            throwPie(rb, i);
        }
    }
    void throwPie(Rigidbody* rb, int k) {
        float a = float(k % 36) * (2.0f * kPi / 36.0f);
        rb->transform().setPosition({0, 1.5f, 0});
        rb->setVelocity({});
        rb->AddForce(Vec3{std::cos(a), 0.15f, std::sin(a)} * 150.0f, ForceMode::Force);  // 30 m/s
    }
    void frame() {
        if (pies.empty()) return;
        throwPie(pies[next], int(next));
        next = (next + 1) % pies.size();
    }
};

void BM_HundredProjectilesFrame(benchmark::State& state) {
    Log::setEcho(false);
    World w;
    arena(w);
    Volley v;
    v.make(w, 100);
    for (int i = 0; i < 60; ++i) {
        v.frame();
        w.step(kFrame);
    }
    for (auto _ : state) {
        v.frame();
        w.step(kFrame);
    }
}
BENCHMARK(BM_HundredProjectilesFrame)->Unit(benchmark::kMicrosecond);

void BM_GroundTestOverlapSphere(benchmark::State& state) {
    Log::setEcho(false);
    World w;
    arena(w);
    Volley v;
    v.make(w, 100);
    w.step(kFrame);
    for (auto _ : state) benchmark::DoNotOptimize(Physics::CheckSphere({5, 0.1f, 5}, 0.5f));
}
BENCHMARK(BM_GroundTestOverlapSphere)->Unit(benchmark::kMicrosecond);

void BM_CharacterMove(benchmark::State& state) {
    Log::setEcho(false);
    World w;
    arena(w);
    GameObject* body = w.create("player");
    auto* cc = body->AddComponent<CharacterController>();
    cc->center = {0, 1, 0};
    body->transform.setPosition({-30, 0.05f, -30});
    int frame = 0;
    for (auto _ : state) {
        // Run back and forth along the south wall, pressing into it.
        float dir = (frame++ / 600) % 2 == 0 ? 1.0f : -1.0f;
        cc->Move(Vec3{dir * 6.0f, -2.0f, -3.0f} * float(kFrame));
    }
}
BENCHMARK(BM_CharacterMove)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
