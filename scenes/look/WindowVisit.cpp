#include "scenes/look/WindowVisit.h"

namespace scenes::look {

void WindowVisit::play(const std::shared_ptr<const eng::AudioClip>& clip) {
    eng::AudioSource* source = need(glass, "glass");
    if (source && need(clip.get(), "a window sound")) source->PlayOneShot(clip);
}

void WindowVisit::hit() {
    play(blow);
    // The last hit hides him in the same tap; the flinch only matters while he is there.
    eng::GameObject* f = need(figure, "figure");
    if (eng::Animator* a = need(animator, "animator"); a && f && f->activeInHierarchy()) a->Play(kFlinch);
}

void WindowVisit::LateUpdate() {
    eng::GameObject* f = need(figure, "figure");
    const bool shown = f && f->activeSelf();
    if (shown == shown_) return;
    shown_ = shown;
    if (shown) {
        if (eng::Animator* a = need(animator, "animator")) a->Play(kLurk);
        play(knock);
    } else {
        play(scrape);
    }
}

} // namespace scenes::look
