#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class EnergyGG;

namespace scenes::look {

// Offers that cannot help in a power-out (more power does not bring the lights back) go for
// its length and come back with the power. Each is a holder of its own: what the offer
// itself does to its button, such as hiding it once taken, is left as it is.
class PowerOutHides : public eng::Behaviour<PowerOutHides> {
public:
    eng::Ref<EnergyGG> energy;
    std::vector<eng::Ref<eng::GameObject>> held;

    void LateUpdate() override;
};

} // namespace scenes::look
