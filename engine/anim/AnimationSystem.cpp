/*
 * Keeps the list of enabled animators and advances them once a frame. Animators may leave while
 * the list is being walked, so removal then only blanks the entry, and afterUpdate closes the gaps
 * at the end.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace eng {

void AnimationSystem::add(Animator* a) {
    if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) animators_.push_back(a);
}

void AnimationSystem::remove(Animator* a) {
    auto it = std::find(animators_.begin(), animators_.end(), a);
    if (it == animators_.end()) return;
    if (iterating_) {
        *it = nullptr;  // an event hid or destroyed it mid-loop
        dirty_ = true;
    } else {
        animators_.erase(it);
    }
}

void AnimationSystem::afterUpdate(World&, float dt) {
    iterating_ = true;
    // Indexing and rereading the size let add grow the vector mid-loop; a newcomer is advanced in
    // the same frame.
    for (std::size_t i = 0; i < animators_.size(); ++i)
        if (Animator* a = animators_[i]) a->advance(dt);
    iterating_ = false;
    if (dirty_) {
        animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
        dirty_ = false;
    }
}

} // namespace eng
