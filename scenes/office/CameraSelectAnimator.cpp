#include "scenes/office/CameraSelectAnimator.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace scenes {

eng::Animator* addCameraSelectAnimator(eng::GameObject* button) {
    auto* anim = button->AddComponent<eng::Animator>();
    // Unselected rooms sit dim on the map; the one on screen is lit.
    auto tint = [](const char* name, eng::Color c) {
        auto clip = std::make_shared<eng::AnimationClip>();
        clip->name = name;
        clip->length = 0.1f;
        clip->curves.push_back({"", eng::AnimProperty::ColorR, {{0.0f, c.r}, {0.1f, c.r}}});
        clip->curves.push_back({"", eng::AnimProperty::ColorG, {{0.0f, c.g}, {0.1f, c.g}}});
        clip->curves.push_back({"", eng::AnimProperty::ColorB, {{0.0f, c.b}, {0.1f, c.b}}});
        return clip;
    };
    anim->addState("Idle", tint("Idle", kCameraIdle));
    anim->addState("Selected", tint("Selected", kCameraSelected));
    anim->defaultState = "Idle";
    anim->transitions.push_back({"Idle", "Selected", {{"cam", eng::AnimatorCondition::Mode::If, 0.0f}}, false, 1.0f});
    anim->transitions.push_back({"Selected", "Idle", {{"cam", eng::AnimatorCondition::Mode::IfNot, 0.0f}}, false, 1.0f});
    return anim;
}

} // namespace scenes
