#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include "game/office/deathScream.h"

namespace scenes::look {

// A death by the window intruder shows his own screamer in place of the Vorlan's: once the
// death is under way with the intruder's mark on it, this shows `screamer` and hides the
// one the death picked. Late in the frame, so the Vorlan's never reaches the screen.
class VexoScreamer : public eng::Behaviour<VexoScreamer> {
public:
    eng::Ref<deathScream> dying;
    eng::Ref<eng::GameObject> screamer;

    void LateUpdate() override;

private:
    bool shown_ = false;
};

} // namespace scenes::look
