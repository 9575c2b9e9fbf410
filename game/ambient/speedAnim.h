#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// From night 4 on, an animation plays faster.
class speedAnim : public eng::Behaviour<speedAnim> {
public:
    eng::Ref<eng::Animator> anim2;
    int day = 0;

    static constexpr int kFastFromNight = 4;
    static constexpr float kFastSpeed = 1.7f;

    void Start() override;
};
