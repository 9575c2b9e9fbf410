// Frame time of the window device: 300 lit boxes and 50 UI elements, at 1280x720 and
// 640x360, at every quality level, on a private Xvfb with Mesa's software renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchFrames.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureFactory.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Positions, angles and colours come from constants and loop indices alone, so each call on an
// empty world gives the same scene, and timings from different sizes and quality levels can be
// compared.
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
        // Column i % 4 gives x = -12, -4, 4 or 12, and the integer division i / 4 gives z = 0 or
        // 10, so lamp 5 stands at (-4, 3, 10).
        l->transform.localPosition = {static_cast<float>(i % 4) * 8 - 12, 3, static_cast<float>(i / 4) * 10};
        auto* light = l->AddComponent<Light>();
        light->range = 12;
        light->color = {1, 0.8f, 0.6f};
    }
    auto noise = TextureFactory::named("noise");
    for (int i = 0; i < 300; ++i) {
        GameObject* b = w.create("box");
        // The divisions are done on integers before the casts. Box 47 gets x = 7 * 1.6 - 16 =
        // -4.8, height 2 % 3 = 2 and depth 0; box 299 gets x = 14.4, height 14 % 3 = 2 and depth
        // 12.
        b->transform.localPosition = {static_cast<float>(i % 20) * 1.6f - 16, static_cast<float>((i / 20) % 3),
                                      static_cast<float>(i / 60) * 3.0f};
        b->transform.localRotation = Quat::euler(static_cast<float>(i * 7 % 90), static_cast<float>(i * 13 % 180), 0);
        auto* mr = b->AddComponent<MeshRenderer>();
        // Colour and texture differ from box to box, so each needs its own material; a shared one
        // would keep just the last values written.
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
        // Ten columns 190 apart and five rows 200 apart: element 49 lands at (1720, 820).
        rt->anchoredPosition = {static_cast<float>(i % 10) * 190 + 10, static_cast<float>(i / 10) * 200 + 20};
        rt->sizeDelta = {170, 80};
        // Of every five elements one is text, one a partly filled image and three are plain
        // images, which makes 10, 10 and 30 in all.
        if (i % 5 == 0) {
            auto* t = e->AddComponent<Text>();
            t->text = "Счёт " + std::to_string(i * 37);
            t->fontSize = 36;
        } else {
            auto* img = e->AddComponent<Image>();
            img->color = {0.2f, 0.6f, 0.9f, 0.8f};
            if (i % 5 == 1) {
                img->type = ImageType::Filled;
                // Here i runs 1, 6, ... 46, so the fill goes from 0.31 to 0.76.
                img->setFillAmount(0.3f + 0.01f * static_cast<float>(i));
            }
        }
    }
}

void BM_Frame(benchmark::State& state) {
    // Each call has its own world, so no objects carry over from one size or quality to the next.
    eng::World world;
    bench::timeFrames(state, world, [](eng::World& w, std::string&) {
        buildScene(w);
        return true;
    });
}

// Wall-clock time is measured, so work done off the benchmark's own thread counts too.
BENCHMARK(BM_Frame)->Apply(bench::frameArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// ---- The film look: the same frame with it and without it, at Medium (one blended pass
// over the window) and High (with the glow's copies); the look's cost is the difference.
void BM_FilmLook(benchmark::State& state, bool look) {
    eng::World world;
    bench::timeFrames(
        state, world,
        [look](eng::World& w, std::string&) {
            buildScene(w);
            w.renderSettings().post.on = look;
            return true;
        },
        look ? "film look" : "no film look");
}

// Width, height and quality level. With the two captures below this gives four timings, to be
// compared in pairs of equal quality.
void filmLookArgs(benchmark::internal::Benchmark* b) {
    for (int q : {2, 3}) b->Args({1280, 720, q});
}

BENCHMARK_CAPTURE(BM_FilmLook, look, true)->Apply(filmLookArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK_CAPTURE(BM_FilmLook, plain, false)->Apply(filmLookArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
