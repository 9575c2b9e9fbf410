#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace scenes::look {

// What the player hears and sees of a visit at the window: a knock on the glass as the
// figure appears, a blow and a flinch at each hit, a scrape down the pane as it goes.
// It lives on the window, which is never hidden, and watches the figure come and go.
class WindowVisit : public eng::Behaviour<WindowVisit> {
public:
    static constexpr const char* kLurk = "Lurk";
    static constexpr const char* kFlinch = "Flinch";

    eng::Ref<eng::GameObject> figure;
    eng::Ref<eng::Animator> animator;  // the figure's: kLurk while he waits, kFlinch at a hit
    eng::Ref<eng::AudioSource> glass;
    std::shared_ptr<const eng::AudioClip> knock;
    std::shared_ptr<const eng::AudioClip> blow;
    std::shared_ptr<const eng::AudioClip> scrape;

    // A tap on the figure, bound beside the hit itself.
    void hit();

    void LateUpdate() override;

private:
    void play(const std::shared_ptr<const eng::AudioClip>& clip);

    bool shown_ = false;
};

} // namespace scenes::look
