#pragma once
// Where the car park's pieces stand, in metres, for every builder of the arcade: the yard is
// centred on the origin, X across, Z from the south fence (−) to the warehouse wall (+).
#include "engine/core/Math.h"

namespace scenes::arcade {

constexpr float kHalfWidth = 32.0f;  // the fences at x = ±32
constexpr float kHalfDepth = 22.0f;  // the fence at z = −22, the warehouse wall at z = +22
constexpr float kFenceHeight = 3.0f;

// The spawn points stand on two lanes near the fence and the wall, clear of the parked rows,
// so that a pick-up scattered up to 15 m either side along X still lands on open ground.
constexpr float kLaneZ = 17.0f;
constexpr float kPointX[] = {-14.0f, 0.0f, 14.0f};
constexpr float kPickupReachX = 15.0f;  // the scatter's widest offset

// The parked rows, between the lanes and the middle.
constexpr float kRowZ = 8.0f;
constexpr float kCarX[] = {-22.0f, -13.0f, 13.0f, 22.0f};

constexpr eng::Vec3 kPlayerStart{0.0f, 0.05f, -4.0f};

} // namespace scenes::arcade
