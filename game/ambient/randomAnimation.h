#pragma once
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Gives the Vorlan's figure one of four walks for the whole scene.
class randomAnimation : public eng::Behaviour<randomAnimation> {
public:
    eng::Ref<eng::Animator> animatorVorlan;
    int rand = 0;  // the drawn walk number, 1 to 4

    // The animator's walk switches, walk number 1 first.
    static constexpr std::string_view kWalks[] = {"walk1", "walk2", "walk3", "walk4"};
    static constexpr int kWalkCount = 4;

    void Start() override;
};
