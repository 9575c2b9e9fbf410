/*
 * Hands out queued values first and draws from the engine only when the matching queue is empty,
 * so queued draws leave the seeded sequence untouched.
 */
#include "engine/core/Random.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

int Random::range(int a, int b) {
    if (!queuedInts_.empty()) {
        int v = queuedInts_.front();
        queuedInts_.pop_front();
        // The queued value is already used up here, even though an empty range ignores it.
        if (b <= a) return a;
        return std::clamp(v, a, b - 1);
    }
    if (b <= a) return a;
    std::uniform_int_distribution<std::int64_t> d(a, static_cast<std::int64_t>(b) - 1);
    return static_cast<int>(d(engine_));
}

float Random::range(float a, float b) {
    // Reversed bounds are accepted, and std::clamp needs them in order.
    if (b < a) std::swap(a, b);
    if (!queuedFloats_.empty()) {
        float v = queuedFloats_.front();
        queuedFloats_.pop_front();
        return std::clamp(v, a, b);
    }
    // 24 random bits over [0, 2^24] inclusive, so both ends can come up exactly.
    std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
    double t = static_cast<double>(d(engine_)) / static_cast<double>(1u << 24);
    float v = static_cast<float>(a + (static_cast<double>(b) - a) * t);
    // Rounding to float could step past an end.
    return std::clamp(v, a, b);
}

Random& Random::global() { return World::current().random(); }

} // namespace eng
