#pragma once
#include "engine/core/Component.h"

namespace scenes::office {

// A prowler that has gone down lies in the yard for a few seconds more; the ones behind run
// straight over it instead of swerving round a still body, as the crowd would make them.
class ProwlerFall : public eng::Behaviour<ProwlerFall> {
public:
    void outOfTheWay();
};

} // namespace scenes::office
