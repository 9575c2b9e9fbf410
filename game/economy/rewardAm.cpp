#include "game/economy/rewardAm.h"

#include "game/Counters.h"
#include "game/office/EnergyGG.h"

void rewardAm::onRewardedVideoFinished() {
    EnergyGG* night = need(EnergyGG::instance, "EnergyGG for the power bonus");
    if (!night) return;
    night->power = counter::saturatingAdd(night->power, kPowerGain);
    // The power label shows the bonus at once, not at the next drain.
    night->txtupdate();
    if (eng::GameObject* b = need(button, "button")) b->SetActive(false);
}
