#pragma once
#include "engine/core/Math.h"

namespace eng {
class Animator;
class GameObject;
} // namespace eng

namespace scenes {

constexpr eng::Color kCameraIdle{0.16f, 0.21f, 0.18f, 1.0f};
constexpr eng::Color kCameraSelected{0.3f, 0.68f, 0.4f, 1.0f};

// The CCTV::kCam animator of a camera-select button: lit while its camera is the one shown.
eng::Animator* addCameraSelectAnimator(eng::GameObject* button);

} // namespace scenes
