#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace scenes::arcade {

// A bonus countdown is shown by its group's alpha; when the alpha drops to nothing the bonus
// has run out, and the player hears it.
class BonusEndChime : public eng::Behaviour<BonusEndChime> {
public:
    eng::Ref<eng::CanvasGroup> group;
    eng::Ref<eng::AudioSource> aud;

    void LateUpdate() override;

private:
    bool shown_ = false;
};

} // namespace scenes::arcade
