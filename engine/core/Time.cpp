/*
 * Answers from the current world's clock, so a World must exist first; World::current aborts
 * otherwise.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace eng {

static TimeState& clock() { return World::current().time(); }

float Time::deltaTime() {
    const TimeState& t = clock();
    // Inside a fixed step this gives the fixed length, so the same movement code works in both
    // updates.
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return clock().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(clock().time); }
double Time::timeAsDouble() { return clock().time; }
float Time::unscaledTime() { return static_cast<float>(clock().unscaledTime); }
float Time::timeScale() { return clock().timeScale; }
// Negative scales become 0, which holds back fixed steps and sequences.
void Time::setTimeScale(float scale) { clock().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::fixedDeltaTime() { return clock().fixedDeltaTime; }
std::uint64_t Time::frameCount() { return clock().frameCount; }

} // namespace eng
