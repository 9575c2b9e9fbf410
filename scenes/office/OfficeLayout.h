#pragma once
// The office's measurements that its builders and its look share (metres; the guard sits at
// the origin facing +z, the doors in the side walls at x = -kDoorX and +kDoorX), and the
// colour of the words its screens show.
#include "engine/core/Math.h"

namespace scenes::office {

constexpr eng::Color kHudText{0.9f, 0.9f, 0.85f};
constexpr const char* kRefusalSound = "refusal";  // the bank's sound for an action the night refuses

constexpr float kRoomHalf = 2.5f;
constexpr float kRoomHeight = 3.0f;
constexpr float kDoorX = 2.3f;
constexpr float kDoorZ = 1.0f;          // ahead of the chair, so a turned view has the doorway in its middle
constexpr float kSideWallFace = 2.24f;  // the door panels (0.1 thick at kDoorX) slide inside the walls
constexpr float kSideWallOuter = 2.56f;
constexpr float kDoorwayWidth = 1.2f;
constexpr float kDoorwayHeight = 2.1f;

} // namespace scenes::office
