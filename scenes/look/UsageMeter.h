#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class EnergyGG;

namespace scenes::look {

// The power's draw beside its reserve: one lit bar for the office alone, one more for each
// shut door and lit lamp, as many as there are bars at most; none in a power-out.
class UsageMeter : public eng::Behaviour<UsageMeter> {
public:
    eng::Ref<EnergyGG> energy;
    std::vector<eng::Ref<eng::GameObject>> lit;  // each bar's lit face, from the lowest

    void LateUpdate() override;
    int litBars() const;
};

} // namespace scenes::look
