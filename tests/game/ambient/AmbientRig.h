#pragma once
// A bare world for the ambient components: objects made on demand, stepped at 60 frames a
// second, and the sounds it played counted by clip name.
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ambient/RandomClip.h"
#include "tests/support/TestClip.h"
#include "tests/support/TestSeed.h"

namespace ambient_test {

using testing_support::clip;

inline ambient::Clips clips(const std::string& stem, int count) {
    ambient::Clips out;
    for (int i = 0; i < count; ++i) out.push_back(clip(stem + std::to_string(i)));
    return out;
}

class Rig {
public:
    static constexpr double kFps = 60.0;
    eng::World world;

    Rig() {
        eng::Log::setEcho(false);
        eng::Log::clear();
        world.random().seed(testing_support::testSeed());
    }

    eng::GameObject* object(const std::string& name) { return world.create(name); }
    eng::AudioSource* source(const std::string& name) { return object(name)->AddComponent<eng::AudioSource>(); }

    void frames(long long n) {
        for (long long i = 0; i < n; ++i) world.step(1.0 / kFps);
    }
    void seconds(double s) { frames(static_cast<long long>(std::ceil(s * kFps - 1e-6))); }
    int played(const std::string& clipName) { return world.audio().timesPlayed(clipName); }
    // Plays of every clip whose name starts with `stem`.
    int playedAny(const std::string& stem, int count) {
        int n = 0;
        for (int i = 0; i < count; ++i) n += played(stem + std::to_string(i));
        return n;
    }
};

} // namespace ambient_test
