#pragma once
#include <cstdint>

namespace eng {

// One bit per object layer (0..31); queries take a mask of the layers they look at.
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = 0xffffffffu;

constexpr LayerMask layerBit(int layer) {
    return (layer >= 0 && layer < 32) ? (1u << layer) : 1u;
}

enum class QueryTriggers { Ignore, Collide };

} // namespace eng
