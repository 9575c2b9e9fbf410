#pragma once
// A world with one full-screen canvas, and a finger's tap through the real pointer routing.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

// A picture that takes hits, `size` canvas units centred `at` from the canvas's bottom-left.
inline eng::GameObject* uiPiece(eng::World& w, eng::GameObject* parent, const std::string& name, eng::Vec2 at,
                                eng::Vec2 size) {
    eng::GameObject* o = w.create(name, parent);
    auto* r = o->AddComponent<eng::RectTransform>();
    r->anchorMin = r->anchorMax = {0, 0};
    r->anchoredPosition = at;
    r->sizeDelta = size;
    o->AddComponent<eng::Image>();
    return o;
}

class CanvasWorld {
public:
    CanvasWorld() {
        eng::Log::setEcho(false);
        canvas = world.create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::RectTransform>()->fill();
    }
    // Down at the point for one frame, then up there for one more.
    void tap(eng::Vec2 at) {
        world.input().fingerDown(1, at);
        world.step(1.0 / 60);
        world.input().fingerUp(1, at);
        world.step(1.0 / 60);
    }

    eng::World world;
    eng::GameObject* canvas = nullptr;
};

} // namespace testsupport
