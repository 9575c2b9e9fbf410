#include "scenes/look/ReducedScaresLook.h"

#include "game/settings/ComfortSett.h"

namespace scenes::look {

// The animator has just started its full state as the object showed: replace it from the start.
void ReducedScaresLook::OnEnable() { follow(ComfortSett::reducedScares(world())); }

void ReducedScaresLook::Update() {
    const bool reduced = ComfortSett::reducedScares(world());
    if (reduced != shownReduced_) follow(reduced);
}

void ReducedScaresLook::follow(bool reduced) {
    shownReduced_ = reduced;
    if (eng::Animator* a = need(animator, "animator")) {
        const std::string& state = reduced ? calmState : fullState;
        if (a->currentState() != state) a->Play(state);
    }
    if (eng::AudioSource* s = sound) s->volume = reduced ? calmVolume : fullVolume;
}

} // namespace scenes::look
