#pragma once
// Building small scenes for window tests and reading back what they drew.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/window/WindowFixture.h"

namespace testsupport {

using namespace eng;

struct Pixel {
    int r, g, b;
    int brightness() const { return (r + g + b) / 3; }
};

class Frame {
public:
    Frame(std::vector<std::uint8_t> px, int w, int h) : px_(std::move(px)), w_(w), h_(h) {}
    // x, y in pixels from the bottom-left, as the engine counts them.
    Pixel at(int x, int y) const {
        auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)) * 4;
        return {px_[i], px_[i + 1], px_[i + 2]};
    }
    int count(int x0, int y0, int x1, int y1, bool (*pred)(Pixel)) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pred(at(x, y));
        return n;
    }
    int width() const { return w_; }
    int height() const { return h_; }
    const std::vector<std::uint8_t>& raw() const { return px_; }

private:
    std::vector<std::uint8_t> px_;
    int w_, h_;
};

inline bool whiteish(Pixel p) { return p.r > 170 && p.g > 170 && p.b > 170; }
inline bool reddish(Pixel p) { return p.r > 150 && p.g < 90 && p.b < 90; }

class DrawTest : public testsupport::WindowTest {
protected:
    GameObject* camera(Color clear, float depth = 0) {
        GameObject* o = world->create("cam" + std::to_string(cameras_++));
        o->transform.localPosition = {0, 0, -4};
        auto* c = o->AddComponent<Camera>();
        c->clearColor = clear;
        c->depth = depth;
        return o;
    }
    GameObject* box(Vec3 at, Color color) {
        GameObject* o = world->create("box");
        o->transform.localPosition = at;
        o->transform.localRotation = Quat::euler(25, 35, 0);
        o->transform.localScale = {1.4f, 1.4f, 1.4f};
        auto* mr = o->AddComponent<MeshRenderer>();
        mr->material = std::make_shared<Material>();
        mr->material->color = color;
        return o;
    }
    void sun() {
        GameObject* o = world->create("sun");
        o->transform.localRotation = Quat::euler(35, 25, 0);
        auto* l = o->AddComponent<Light>();
        l->type = LightType::Directional;
        l->intensity = 1.0f;
    }
    GameObject* canvas() {
        GameObject* c = world->create("Canvas");
        c->AddComponent<Canvas>();
        c->AddComponent<RectTransform>()->fill();
        return c;
    }
    // Bottom-left placement in canvas units.
    static void place(GameObject* o, float x, float y, float w, float h) {
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
    }
    // A label of type T (Text or RichText) on `parent`, placed as place() does.
    template <class T>
    T* label(GameObject* parent, const char* name, float x, float y, float w, float h, std::string text, int size) {
        GameObject* o = world->create(name, parent);
        place(o, x, y, w, h);
        auto* t = o->AddComponent<T>();
        t->text = std::move(text);
        t->fontSize = size;
        return t;
    }
    Frame grab() {
        int w = 0, h = 0;
        auto px = device->capture(*world, w, h);
        return Frame(std::move(px), w, h);
    }
    // Pixels whose channels differ by more than a rounding step between the picture drawn
    // through the still image and the one drawn straight. The window's own depth buffer may
    // round an edge pixel differently from the image's, so a handful may; a box out of place
    // is a thousand.
    // cachedItems: what the frame through the image drew from it.
    int stillImageDifference(int* cachedItems = nullptr) {
        device->renderer().setViewCache(true);
        Frame cached = grab();
        if (cachedItems) *cachedItems = device->renderer().lastCachedItems();
        device->renderer().setViewCache(false);
        Frame straight = grab();
        device->renderer().setViewCache(true);
        int n = 0;
        for (std::size_t i = 0; i + 3 < cached.raw().size(); i += 4)
            for (std::size_t k = 0; k < 3; ++k)
                if (std::abs(cached.raw()[i + k] - straight.raw()[i + k]) > 2) {
                    ++n;
                    break;
                }
        return n;
    }
    int cameras_ = 0;
};

} // namespace testsupport
