#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/office/RoomControls.h"

namespace scenes::look {

// The head's animator snaps to each facing; this eases the view there instead, along the
// shorter way round, over `seconds`. Runs after the animation so it has the last word, and
// leaves the monitor's dip (the pitch) as the animator set it.
class TurnEase : public eng::Behaviour<TurnEase> {
public:
    float seconds = 0.35f;
    // The facing the view heads for is the controls' (90 degrees a step); without them, the
    // animator's own pose.
    eng::Ref<RoomControls> controls;

    void Start() override;
    void LateUpdate() override;

private:
    float from_ = 0.0f;
    float to_ = 0.0f;
    float shown_ = 0.0f;
    float elapsed_ = 0.0f;
};

} // namespace scenes::look
