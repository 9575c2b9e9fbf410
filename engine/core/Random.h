#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace eng {

// The game's one generator. Integer draws are in [a, b) (b excluded); real draws in
// [a, b] (both ends can come up). Tests seed it or queue the next draws.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t s) {
        engine_.seed(s);
        queuedInts_.clear();
        queuedFloats_.clear();
    }

    int range(int a, int b);          // [a, b); returns a when b <= a
    float range(float a, float b);    // [a, b]
    float value() { return range(0.0f, 1.0f); }

    // Next draws to hand out before the generator is used again; a queued value outside
    // the asked range is clamped into it.
    void queueInt(int v) { queuedInts_.push_back(v); }
    void queueFloat(float v) { queuedFloats_.push_back(v); }
    std::size_t queued() const { return queuedInts_.size() + queuedFloats_.size(); }

    // The current world's generator (what game code uses).
    static Random& global();
    static int Range(int a, int b) { return global().range(a, b); }
    static float Range(float a, float b) { return global().range(a, b); }

private:
    std::mt19937_64 engine_;
    std::deque<int> queuedInts_;
    std::deque<float> queuedFloats_;
};

} // namespace eng
