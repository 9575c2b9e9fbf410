#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EnergyGG;

namespace scenes::office {

// The drinks shelf gulps when a bottle is taken; with the shelf empty the refusal sounds instead.
class BottleGulp : public eng::Behaviour<BottleGulp> {
public:
    eng::Ref<EnergyGG> energy;
    eng::Ref<eng::AudioSource> gulp;
    int bottles = 4;

    // Bound before EnergyGG::romUpdate, so it sees the shelf as the tap found it.
    void drink();
};

} // namespace scenes::office
