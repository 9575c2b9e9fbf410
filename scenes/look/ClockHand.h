#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class EnergyGG;

namespace scenes::look {

// The wall clock's hour hand follows the night's clock, creeping on between the hours.
// The hand's object turns about its own z; at 12 it points up.
class ClockHand : public eng::Behaviour<ClockHand> {
public:
    eng::Ref<EnergyGG> clock;
    eng::Ref<eng::GameObject> hand;

    void LateUpdate() override;
    // Degrees the hand has turned clockwise from 12 at hour `am` (12, 1, ... 6), `part` of the
    // way on to the next.
    static float degrees(int am, float part);
};

} // namespace scenes::look
