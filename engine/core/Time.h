#pragma once
#include <cstdint>

namespace eng {

// Game time of the current frame, sampled once per frame.
struct TimeState {
    double time = 0.0;          // scaled seconds since start
    double unscaledTime = 0.0;
    float deltaTime = 0.0f;     // scaled
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    std::uint64_t frameCount = 0;
    double fixedAccumulator = 0.0;
    bool inFixedStep = false;
};

// What game code reads; the current world's clock.
class Time {
public:
    static float deltaTime();          // fixed step length inside FixedUpdate
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static float fixedDeltaTime();
    static std::uint64_t frameCount();
};

} // namespace eng
