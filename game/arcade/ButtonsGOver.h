#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The arcade's game-over panel: shows the run's score and the record, and banks the run.
class ButtonsGOver : public eng::Behaviour<ButtonsGOver> {
public:
    eng::Ref<eng::Text> txt_score;
    std::int32_t score = 0;
    eng::Ref<eng::Text> txt_scoreRecord;
    std::int32_t scoreRecord = 0;

    void Start() override;

    // UI action of the panel's buttons: the scene to go to.
    void loadInd(int index);
};
