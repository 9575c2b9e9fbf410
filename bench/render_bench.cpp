// Frame time of the window device: 300 lit boxes and 50 UI elements, at 1280x720 and
// 640x360, at every quality level, on a private Xvfb with Mesa's software renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureFactory.h"
#include "engine/render/gl/QualityPresets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/window/XvfbDisplay.h"

namespace {

testsupport::XvfbDisplay& display() {
    static testsupport::XvfbDisplay d("1920x1080x24");
    return d;
}

void buildScene(eng::World& w) {
    using namespace eng;
    GameObject* cam = w.create("cam");
    cam->transform.localPosition = {0, 6, -22};
    cam->transform.localRotation = Quat::euler(15, 0, 0);
    cam->AddComponent<Camera>()->clearColor = {0.02f, 0.02f, 0.04f};
    GameObject* sun = w.create("sun");
    sun->transform.localRotation = Quat::euler(40, 30, 0);
    sun->AddComponent<Light>()->type = LightType::Directional;
    for (int i = 0; i < 8; ++i) {
        GameObject* l = w.create("lamp");
        l->transform.localPosition = {static_cast<float>(i % 4) * 8 - 12, 3, static_cast<float>(i / 4) * 10};
        auto* light = l->AddComponent<Light>();
        light->range = 12;
        light->color = {1, 0.8f, 0.6f};
    }
    auto noise = TextureFactory::named("noise");
    for (int i = 0; i < 300; ++i) {
        GameObject* b = w.create("box");
        b->transform.localPosition = {static_cast<float>(i % 20) * 1.6f - 16, static_cast<float>((i / 20) % 3),
                                      static_cast<float>(i / 60) * 3.0f};
        b->transform.localRotation = Quat::euler(static_cast<float>(i * 7 % 90), static_cast<float>(i * 13 % 180), 0);
        auto* mr = b->AddComponent<MeshRenderer>();
        mr->material = std::make_shared<Material>();
        mr->material->color = {0.5f + 0.5f * static_cast<float>(i % 3) / 2, 0.6f, 0.7f};
        if (i % 2) mr->material->mainTexture = noise;
    }
    GameObject* canvas = w.create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->fill();
    for (int i = 0; i < 50; ++i) {
        GameObject* e = w.create("ui" + std::to_string(i), canvas);
        auto* rt = e->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {static_cast<float>(i % 10) * 190 + 10, static_cast<float>(i / 10) * 200 + 20};
        rt->sizeDelta = {170, 80};
        if (i % 5 == 0) {
            auto* t = e->AddComponent<Text>();
            t->text = "Счёт " + std::to_string(i * 37);
            t->fontSize = 36;
        } else {
            auto* img = e->AddComponent<Image>();
            img->color = {0.2f, 0.6f, 0.9f, 0.8f};
            if (i % 5 == 1) {
                img->type = ImageType::Filled;
                img->setFillAmount(0.3f + 0.01f * static_cast<float>(i));
            }
        }
    }
}

void BM_Frame(benchmark::State& state) {
    if (!display().ok()) {
        state.SkipWithError(("needs Xvfb: " + display().reason()).c_str());
        return;
    }
    eng::Log::setEcho(false);
    eng::World world;
    world.renderSettings().targetFrameRate = 0;
    world.renderSettings().vSyncCount = 0;
    world.renderSettings().qualityLevel = static_cast<int>(state.range(2));
    eng::SdlDevice device;
    eng::DeviceOptions opt;
    opt.width = static_cast<int>(state.range(0));
    opt.height = static_cast<int>(state.range(1));
    std::string error;
    if (!device.open(world, opt, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    buildScene(world);
    for (int i = 0; i < 3; ++i) {
        device.pollEvents(world);
        world.step(1.0 / 60);
        device.present(world);
    }
    std::vector<double> frames;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        device.pollEvents(world);
        world.step(1.0 / 60);
        device.present(world);
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) state.counters["median_ms"] = frames[frames.size() / 2];
    state.SetLabel(world.renderSettings().qualityNames.at(static_cast<std::size_t>(state.range(2))));
}

void frameArgs(benchmark::internal::Benchmark* b) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{640, 360}})
        for (int q = 0; q < eng::QualityPresets::count(); ++q) b->Args({w, h, q});
}

BENCHMARK(BM_Frame)->Apply(frameArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
