/*
 * Builds a two-state animator that tints a camera button by the CCTV::kCam flag. Each state holds
 * one constant colour, and two opposite transitions move between them as the flag turns on or off.
 */
#include "scenes/office/CameraSelectAnimator.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/office/CCTV.h"
#include "scenes/kit/Clips.h"

namespace scenes {

constexpr float kTintSeconds = 0.1f;

eng::Animator* addCameraSelectAnimator(eng::GameObject* button) {
    auto* anim = button->AddComponent<eng::Animator>();
    // Unselected rooms sit dim on the map; the one on screen is lit.
    auto tint = [](const char* name, eng::Color c) {
        // Both keys carry the same value, so the colour stays flat for the clip's 0.1 s; alpha has
        // no curve here.
        return kit::clip(name, kTintSeconds,
                         {{"", eng::AnimProperty::ColorR, {{0.0f, c.r}, {kTintSeconds, c.r}}},
                          {"", eng::AnimProperty::ColorG, {{0.0f, c.g}, {kTintSeconds, c.g}}},
                          {"", eng::AnimProperty::ColorB, {{0.0f, c.b}, {kTintSeconds, c.b}}}});
    };
    anim->addState(CCTV::kCamIdle, tint(CCTV::kCamIdle, kCameraIdle));
    anim->addState(CCTV::kCamSelected, tint(CCTV::kCamSelected, kCameraSelected));
    // A button whose flag was never set stays here, since the only way out needs the flag on.
    anim->defaultState = CCTV::kCamIdle;
    anim->transitions.push_back(
        {CCTV::kCamIdle, CCTV::kCamSelected, {{CCTV::kCam, eng::AnimatorCondition::Mode::If, 0.0f}}, false, 1.0f});
    anim->transitions.push_back(
        {CCTV::kCamSelected, CCTV::kCamIdle, {{CCTV::kCam, eng::AnimatorCondition::Mode::IfNot, 0.0f}}, false, 1.0f});
    return anim;
}

} // namespace scenes
