/*
 * Packs curves into a shared clip, and gives an object an animator with a single state named after
 * its clip.
 */
#include "scenes/kit/Clips.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace scenes::kit {

std::shared_ptr<eng::AnimationClip> clip(const std::string& name, float seconds, std::vector<eng::AnimCurve> curves,
                                         bool loop) {
    auto c = std::make_shared<eng::AnimationClip>();
    c->name = name;
    c->length = seconds;
    c->loop = loop;
    c->curves = std::move(curves);
    return c;
}

eng::Animator* playing(eng::GameObject* o, std::shared_ptr<eng::AnimationClip> clip) {
    auto* anim = o->AddComponent<eng::Animator>();
    // Copied out first, because clip is moved from on the next line and the name is needed again
    // after that.
    const std::string state = clip->name;
    anim->addState(state, std::move(clip));
    anim->defaultState = state;
    return anim;
}

} // namespace scenes::kit
