#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace scenes::look {

// An animator resumes where it stopped when its object shows again; a scare that can come
// twice in a scene must start over instead.
class PlayOnEnable : public eng::Behaviour<PlayOnEnable> {
public:
    eng::Ref<eng::Animator> animator;
    std::string state;

    void OnEnable() override {
        if (eng::Animator* a = animator) a->Play(state);
    }
};

} // namespace scenes::look
