#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace scenes::look {

// Follows the player's "reduced scares" setting, at once: plays the calm state of an animation
// (no flash, shake or strobe) instead of the full one, and turns a sound down.
class ReducedScaresLook : public eng::Behaviour<ReducedScaresLook> {
public:
    eng::Ref<eng::Animator> animator;
    std::string fullState;
    std::string calmState;
    eng::Ref<eng::AudioSource> sound;  // optional
    float fullVolume = 1.0f;
    float calmVolume = 1.0f;

    void OnEnable() override;
    void Update() override;

private:
    void follow(bool reduced);
    bool shownReduced_ = false;
};

} // namespace scenes::look
