// A fight in the yard behind the office: twenty prowlers running at the guard across the
// navigation mesh and a hundred pies in flight over the yard, in the real office scene. Its
// frame headless (logic, physics, navigation and animation, no drawing), as a median and a
// ratio to an empty world's frame, and its frame through the window device at 1280x720 on a
// private Xvfb with Mesa's software renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/BenchFrames.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/combat/AI.h"
#include "game/combat/DefensePelkoManag.h"
#include "game/combat/PelkoKTSpawn2.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/threats/TimerShkatulka.h"
#include "game/threats/VexoEnemy.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/Launch.h"
#include "game/weapons/Shooting.h"
#include "scenes/SceneList.h"
#include "scenes/office/OfficeYard.h"

namespace {

constexpr double kStep = 1.0 / 60;
constexpr int kProwlers = 20;
constexpr int kPies = 100;
// Thrown almost straight up from across the yard at 40 m/s, a pie is up some eight seconds:
// one every five frames keeps about a hundred in the air.
constexpr int kFramesPerPie = 5;

// Keeps the sky full of pies, launched from a grid over the yard's far half, leaning away
// from the guard, so they come down by the far fence and not on the prowlers round him.
class PieRain : public eng::Behaviour<PieRain> {
public:
    eng::GameObject* pie = nullptr;
    float push = 0.0f;
    void Update() override {
        if (frame_++ % kFramesPerPie != 0) return;
        const int i = thrown_++;
        eng::GameObject* from = world().create("rain");
        const float x = static_cast<float>(i % 7 - 3) * 5.0f, z = static_cast<float>((i / 7) % 4) * 5.0f;
        from->transform.localPosition = scenes::office::kYardOrigin + eng::Vec3{x, 2.0f, z};
        from->transform.localRotation = eng::Quat::euler(-86.0f, static_cast<float>(i * 7 % 40 - 20), 0.0f);
        launch(pie, from->transform, push);
        world().Destroy(from);
    }

private:
    int frame_ = 0;
    int thrown_ = 0;
};

int inFlight(eng::World& world) {
    int n = 0;
    for (Bullet* b : world.findObjectsOfType<Bullet>())
        if (b->gameObject()->activeInHierarchy()) ++n;
    return n;
}

// The office on night 2 with its other threats held, the guard out in the yard, twenty
// prowlers come through the gate and the pies raining; the guard no longer counts as their
// prey once they are all running, so no touch ends the fight.
bool enterFight(eng::World& world, std::string& error) {
    eng::Log::setEcho(false);
    scenes::registerAll(world.scenes());
    world.setService<eng::PrefStore>(eng::PrefStore::memory());
    world.prefs().setInt(pref::kSave, 2);
    world.loadSceneNow(scene::kOffice.index);
    world.step(kStep);
    if (!DefensePelkoManag::instance) {
        error = "the office has no defence mode";
        return false;
    }
    EnergyGG::instance->speed_am = 1e9f;
    CCTV::instance->otrav = true;
    if (TimerShkatulka::instance) TimerShkatulka::instance->speed_Stamina = 0.0f;
    if (VexoEnemy::instance) VexoEnemy::instance->StopAllCoroutines();
    DefensePelkoManag& defence = *DefensePelkoManag::instance;
    defence.StopAllCoroutines();
    defence.targetKills = kProwlers;
    PelkoKTSpawn2* spawn = defence.spawner->GetComponent<PelkoKTSpawn2>();
    spawn->timer = 0.1f;  // all twenty in two seconds
    defence.startShoot();
    for (int i = 0; i < 150; ++i) world.step(kStep);
    if (!Shooting::instance || static_cast<int>(world.findObjectsOfType<AI>().size()) < kProwlers) {
        error = "the guard went out without his pie launcher, or the prowlers did not all come";
        return false;
    }
    defence.playerController->tag = "Player";
    auto* rain = world.create("pieRain")->AddComponent<PieRain>();
    rain->pie = Shooting::instance->bulletTemplate();
    rain->push = static_cast<float>(Shooting::instance->SpeedAim);
    for (int i = 0; i < kPies * kFramesPerPie; ++i) world.step(kStep);
    return true;
}

void BM_EmptyFrame(benchmark::State& state) {
    eng::World world;
    eng::Log::setEcho(false);
    for (int i = 0; i < 100; ++i) world.step(kStep);
    for (auto _ : state) world.step(kStep);
}

void BM_FightHeadless(benchmark::State& state) {
    eng::World world;
    world.setScreenSize(1920, 1080);
    std::string error;
    if (!enterFight(world, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.step(kStep);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) state.counters["median_ms"] = times[times.size() / 2];
    state.counters["prowlers"] = static_cast<double>(world.findObjectsOfType<AI>().size());
    state.counters["pies"] = inFlight(world);
}

void BM_FightWindow(benchmark::State& state) {
    eng::World world;
    bench::timeFrames(state, world, enterFight, "yard fight");
    state.counters["prowlers"] = static_cast<double>(world.findObjectsOfType<AI>().size());
    state.counters["pies"] = inFlight(world);
}

void windowArgs(benchmark::internal::Benchmark* b) { b->Args({1280, 720, 2}); }

} // namespace

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightHeadless)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FightWindow)->Apply(windowArgs)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK_MAIN();
