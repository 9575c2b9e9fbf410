// Frame time of the game's views through the window device: the office with the monitor
// down (the room from the chair, facing the desk) and up (room 0 on screen, past the start-up
// static), another camera room, the menu, and an empty frame (clear and swap) to divide them
// by, at 1280x720 and 640x360, at every quality level, on a private Xvfb with Mesa's software
// renderer (LP_NUM_THREADS sets its rasteriser threads).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/BenchFrames.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Light.h"
#include "engine/ui/PointerRouter.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"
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

// 0: the room from the chair; 1: room 0 on the monitor; any other: that room on the monitor.
bool enterOffice(eng::World& world, int view, std::string& error) {
    const bool monitorUp = view > 0;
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
    const int room = view - 1;
    if (room > 0) {
        if (!tap(world, "ToggleCamera" + std::to_string(room))) {
            error = "the camera button cannot be tapped";
            return false;
        }
        settle(world, kSettleSeconds);
        if (CCTV::instance->lastCamera != room) {
            error = "the monitor did not switch rooms";
            return false;
        }
    }
    return true;
}

void BM_Office(benchmark::State& state, int view) {
    eng::World world;
    const std::string what = view == 0 ? "monitor down" : "monitor up, room " + std::to_string(view - 1);
    bench::timeFrames(
        state, world, [view](eng::World& w, std::string& error) { return enterOffice(w, view, error); }, what);
}

// The same views with the film look (grade, vignette, grain, glow, the monitor's scanlines)
// and without it, and with the lamps' shadows and without them: the cost of each is the
// ratio to the plain frame.
void BM_OfficeLook(benchmark::State& state, int view, bool look, bool shadows = false) {
    eng::World world;
    std::string what = view == 0 ? "monitor down" : "monitor up, room " + std::to_string(view - 1);
    what += look ? ", film look" : ", no film look";
    what += shadows ? ", shadows" : ", no shadows";
    bench::timeFrames(
        state, world,
        [view, look, shadows](eng::World& w, std::string& error) {
            if (!enterOffice(w, view, error)) return false;
            w.renderSettings().post.on = look;
            for (eng::Light* l : w.findObjectsOfType<eng::Light>(true)) l->shadows = l->shadows && shadows;
            return true;
        },
        what);
}

// The guard turned to the right doorway, its lamp on and the Vorlan standing in it: his
// swaying shadow is drawn each frame over the still image, or not at all.
void BM_OfficeDoorway(benchmark::State& state, bool shadows) {
    eng::World world;
    bench::timeFrames(
        state, world,
        [shadows](eng::World& w, std::string& error) {
            if (!enterOffice(w, 0, error)) return false;
            CCTV* desk = CCTV::instance;
            w.random().queueInt(1);
            desk->VorlanPosition(static_cast<int>(desk->cameras.size()));
            if (!RoomControls::instance || desk->vorlanDoorIndex != 1) {
                error = "the Vorlan is not at the right door";
                return false;
            }
            RoomControls::instance->OnRightButtonClick();
            settle(w, 1.0);
            RoomControls::instance->OnRightLightClick();
            settle(w, 0.5);
            if (!RoomControls::instance->lightRightOpen) {
                error = "the right door's lamp did not come on";
                return false;
            }
            for (eng::Light* l : w.findObjectsOfType<eng::Light>(true)) l->shadows = l->shadows && shadows;
            return true;
        },
        shadows ? "right doorway lit, him in it, shadows" : "right doorway lit, him in it, no shadows");
}

// The monitor up with the film look, less one layer of its picture: what that layer costs.
void BM_MonitorLess(benchmark::State& state, const char* layer) {
    eng::World world;
    bench::timeFrames(
        state, world,
        [layer](eng::World& w, std::string& error) {
            if (!enterOffice(w, 1, error)) return false;
            w.renderSettings().post.on = true;
            eng::GameObject* o = w.find(layer);
            if (!o) {
                error = std::string("no ") + layer;
                return false;
            }
            o->SetActive(false);
            return true;
        },
        std::string("monitor up, room 0, film look, without ") + layer);
}

// Medium (the default; a software rasteriser leaves its look out) and High (the whole look).
void lookQualityArgs(benchmark::internal::Benchmark* b) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{640, 360}})
        for (int q : {2, 3}) b->Args({w, h, q});
}

// Nothing to draw: the renderer's clear, then the swap.
void BM_EmptyFrame(benchmark::State& state) {
    eng::World world;
    bench::timeFrames(state, world, [](eng::World&, std::string&) { return true; }, "clear and swap");
}

void BM_Menu(benchmark::State& state) {
    eng::World world;
    bench::timeFrames(
        state, world,
        [](eng::World& w, std::string&) {
            scenes::registerAll(w.scenes());
            w.setService<eng::PrefStore>(eng::PrefStore::memory());
            w.loadSceneNow(scene::kMenu.index);
            settle(w, kSettleSeconds);
            return true;
        },
        "menu");
}

BENCHMARK(BM_EmptyFrame)->Apply(bench::frameArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_Menu)->Apply(bench::frameArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK_CAPTURE(BM_Office, camera_room_3, 4)
    ->Apply(bench::frameArgs)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

BENCHMARK_CAPTURE(BM_OfficeDoorway, shadows, true)->Apply(lookQualityArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK_CAPTURE(BM_OfficeDoorway, no_shadows, false)->Apply(lookQualityArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK_CAPTURE(BM_OfficeLook, monitor_down_look_shadows, 0, true, true)->Apply(lookQualityArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK_CAPTURE(BM_OfficeLook, monitor_down_look, 0, true)->Apply(lookQualityArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK_CAPTURE(BM_OfficeLook, monitor_down_plain, 0, false)->Apply(lookQualityArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK_CAPTURE(BM_OfficeLook, monitor_up_look, 1, true)->Apply(lookQualityArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK_CAPTURE(BM_MonitorLess, feed_static, "feedStatic")->Apply(lookQualityArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK_CAPTURE(BM_MonitorLess, camera_map, "cameraMap")->Apply(lookQualityArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK_CAPTURE(BM_MonitorLess, room_view, "rooms")->Apply(lookQualityArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK_CAPTURE(BM_OfficeLook, monitor_up_plain, 1, false)->Apply(lookQualityArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

BENCHMARK_CAPTURE(BM_Office, monitor_down, 0)
    ->Apply(bench::frameArgs)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Office, monitor_up, 1)
    ->Apply(bench::frameArgs)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
