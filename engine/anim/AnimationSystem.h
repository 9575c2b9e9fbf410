#pragma once
#include <vector>

#include "engine/core/Subsystem.h"

namespace eng {

class Animator;

// Moves every enabled animator on after the components' Update.
class AnimationSystem : public Subsystem {
public:
    void add(Animator* a);
    void remove(Animator* a);
    void afterUpdate(World& world, float dt) override;

private:
    std::vector<Animator*> animators_;
    bool iterating_ = false;
    bool dirty_ = false;
};

} // namespace eng
