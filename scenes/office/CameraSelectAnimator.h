#pragma once

namespace eng {
class Animator;
class GameObject;
} // namespace eng

namespace scenes {

// The "cam" animator of a camera-select button: dimmed while its camera is the one shown.
eng::Animator* addCameraSelectAnimator(eng::GameObject* button);

} // namespace scenes
