// The arcade at its busiest: fifty attackers chasing the player over the car park while a
// hundred pies fly, topped up as they fall, burst or are killed. Logic and physics per frame
// headless, and the drawn frame at 1280x720 at each quality level (Xvfb, Mesa's software
// renderer).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "bench/BenchFrames.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PrefStore.h"
#include "game/SceneIds.h"
#include "game/arcade/HpBar.h"
#include "game/arcade/SpawnerPelkos.h"
#include "game/arcade/newAI.h"
#include "game/weapons/ShootScriptMod.h"
#include "scenes/SceneList.h"

namespace {

constexpr double kStep = 1.0 / 60;
constexpr int kAttackers = 50;
constexpr int kPies = 100;
constexpr float kThrowHeight = 1.5f;

// Keeps the fight at its size: the spawner is held and this sends the attackers instead, one
// at a spawn point in turn; pies go out all round the player, a little upwards.
class FightKeeper : public eng::Behaviour<FightKeeper> {
public:
    eng::GameObject* attacker = nullptr;
    eng::GameObject* pie = nullptr;
    eng::GameObject* player = nullptr;
    std::vector<eng::GameObject*> points;
    float push = 0;
    int next = 0;

    void Update() override {
        int chasing = 0, flying = 0;
        world().forEachObject([&](eng::GameObject* o) {
            if (o->destroyed() || !o->activeInHierarchy() || o->transform.parent()) return;
            if (o->name == "pelko(Clone)" && !o->GetComponent<newAI>()->death) ++chasing;
            if (o->name == "smollPirog(Clone)") ++flying;
        });
        for (; chasing < kAttackers; ++chasing, ++next) {
            eng::GameObject* p = points[static_cast<std::size_t>(next) % points.size()];
            world().Instantiate(attacker, p->transform.position(), p->transform.rotation());
        }
        for (; flying < kPies; ++flying, ++next) {
            const float a = static_cast<float>(next % 36) * (2.0f * eng::kPi / 36.0f);
            const eng::Vec3 dir = eng::Vec3{std::cos(a), 0.35f, std::sin(a)}.normalized();
            eng::GameObject* copy = world().Instantiate(pie, player->transform.position() + eng::Vec3{0, kThrowHeight, 0}, {});
            copy->GetComponent<eng::Rigidbody>()->AddForce(dir * push, eng::ForceMode::Force);
        }
    }
};

bool enterFight(eng::World& world, std::string& error) {
    eng::Log::setEcho(false);
    scenes::registerAll(world.scenes());
    world.setService<eng::PrefStore>(eng::PrefStore::memory());
    world.loadSceneNow(scene::kArcade.index);
    world.step(kStep);
    SpawnerPelkos* spawner = SpawnerPelkos::instance;
    ShootScriptMod* gun = ShootScriptMod::instance;
    if (!spawner || !gun || !HpBar::instance) {
        error = "the arcade has no spawner, weapon or health bar";
        return false;
    }
    spawner->maxCount = -1000000;
    // Bitten without end, never killed: the fight goes on at full size.
    spawner->pelkoTemplate->GetComponent<newAI>()->damage = 0;
    auto* keeper = world.create("fightKeeper")->AddComponent<FightKeeper>();
    keeper->attacker = spawner->pelkoTemplate;
    keeper->pie = gun->bullet;
    keeper->player = world.find("Player1");
    keeper->points = world.findGameObjectsWithTag("point");
    keeper->push = static_cast<float>(gun->SpeedAim);
    for (int i = 0; i < 180; ++i) world.step(kStep);
    return true;
}

int countNamed(eng::World& world, const char* name) {
    int n = 0;
    world.forEachObject([&](eng::GameObject* o) { n += o->name == name && o->activeInHierarchy() && !o->destroyed(); });
    return n;
}

void BM_ArcadeFightHeadless(benchmark::State& state) {
    eng::World world;
    std::string error;
    if (!enterFight(world, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world.step(kStep);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) state.counters["median_ms"] = times[times.size() / 2];
    state.counters["attackers"] = countNamed(world, "pelko(Clone)");
    state.counters["pies"] = countNamed(world, "smollPirog(Clone)");
}

void BM_ArcadeFightFrame(benchmark::State& state) {
    eng::World world;
    bench::timeFrames(state, world, enterFight, "50 attackers, 100 pies");
}

void qualityArgs(benchmark::internal::Benchmark* b) {
    for (int q = 0; q < eng::QualityPresets::count(); ++q) b->Args({1280, 720, q});
}

} // namespace

BENCHMARK(BM_ArcadeFightHeadless)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ArcadeFightFrame)->Apply(qualityArgs)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
