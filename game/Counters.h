#pragma once
// Stored counters (nights, deaths, money) stop at the largest value instead of wrapping.
#include <limits>

namespace counter {

// `value` + `by` (by >= 0), held at the largest int: a counter already at the top stays there.
constexpr int saturatingAdd(int value, int by = 1) {
    constexpr int top = std::numeric_limits<int>::max();
    if (by <= 0) return value;
    return value > top - by ? top : value + by;
}

} // namespace counter
