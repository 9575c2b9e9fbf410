#pragma once
// Animation clips built in code, and an animator that plays one of them from the start.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {
class Animator;
class GameObject;
} // namespace eng

namespace scenes::kit {

std::shared_ptr<eng::AnimationClip> clip(const std::string& name, float seconds, std::vector<eng::AnimCurve> curves,
                                         bool loop = false);
// An animator whose only state is `clip`, playing as its object shows.
eng::Animator* playing(eng::GameObject* o, std::shared_ptr<eng::AnimationClip> clip);

} // namespace scenes::kit
