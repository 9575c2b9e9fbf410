#include "scenes/office/CameraSelectAnimator.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace scenes {

eng::Animator* addCameraSelectAnimator(eng::GameObject* button) {
    auto* anim = button->AddComponent<eng::Animator>();
    auto tint = [](const char* name, float g) {
        auto clip = std::make_shared<eng::AnimationClip>();
        clip->name = name;
        clip->length = 0.1f;
        clip->curves.push_back({"", eng::AnimProperty::ColorG, {{0.0f, g}, {0.1f, g}}});
        return clip;
    };
    anim->addState("Idle", tint("Idle", 1.0f));
    anim->addState("Selected", tint("Selected", 0.4f));
    anim->defaultState = "Idle";
    anim->transitions.push_back({"Idle", "Selected", {{"cam", eng::AnimatorCondition::Mode::If, 0.0f}}, false, 1.0f});
    anim->transitions.push_back({"Selected", "Idle", {{"cam", eng::AnimatorCondition::Mode::IfNot, 0.0f}}, false, 1.0f});
    return anim;
}

} // namespace scenes
