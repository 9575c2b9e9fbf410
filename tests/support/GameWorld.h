#pragma once
// A world with the game's scenes registered, stepped at a fixed rate, for tests.
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerRouter.h"
#include "scenes/SceneList.h"
#include "tests/support/TestSeed.h"

namespace testing_support {

class GameWorld {
public:
    explicit GameWorld(double fps = 60.0) : fps_(fps) {
        eng::Log::setEcho(false);
        scenes::registerAll(world.scenes());
        world.random().seed(testSeed());
    }

    eng::World world;

    void load(int index) { world.loadSceneNow(index); }
    void frames(long long n) {
        for (long long i = 0; i < n; ++i) world.step(1.0 / fps_);
    }
    void seconds(double s) { frames(static_cast<long long>(std::ceil(s * fps_ - 1e-6))); }
    eng::GameObject* find(const std::string& path) const { return world.find(path); }

    // A finger down on the object's screen point, one frame, up, one frame (as the script's tap).
    bool tap(const std::string& path) {
        eng::GameObject* o = world.find(path);
        if (!o) return false;
        auto p = world.pointer().screenPointOf(o);
        if (!p) return false;
        int id = nextFinger_++;
        world.input().fingerDown(id, *p);
        frames(1);
        world.input().fingerUp(id, *p);
        frames(1);
        return true;
    }

private:
    double fps_;
    int nextFinger_ = 1;
};

} // namespace testing_support
