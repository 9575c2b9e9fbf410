#pragma once
#include <bit>
#include <cstdint>
#include <string>
#include <variant>

namespace eng {

// One stored preference: the game only ever uses these three kinds.
using PrefValue = std::variant<std::int32_t, float, std::string>;

struct PrefRow {
    std::string key;
    PrefValue value;
};

// Floats compare by bit pattern so that -0.0 over 0.0 (or a NaN) still counts as a change.
inline bool samePrefValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

} // namespace eng
