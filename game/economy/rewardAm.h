#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"

// The office's power bonus: once a night, 30 units more power.
class rewardAm : public eng::Manager<rewardAm> {
public:
    static constexpr int kPowerGain = 30;

    // The button that grants the bonus; hidden once it has.
    eng::Ref<eng::GameObject> button;

    void onRewardedVideoFinished();
};
