#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class EnergyGG;
class RoomControls;

namespace scenes::look {

// In a power-out the monitor and the doors are dead, so nothing offers them: their controls
// stay hidden whatever the chair turns to, and come back as the facing has them once the
// power does.
class PowerOutControls : public eng::Behaviour<PowerOutControls> {
public:
    eng::Ref<EnergyGG> energy;
    eng::Ref<RoomControls> controls;
    std::vector<eng::Ref<eng::GameObject>> dead;

    void LateUpdate() override;

private:
    bool out_ = false;
};

} // namespace scenes::look
