#pragma once
#include <string>

#include "engine/core/Manager.h"
#include "game/economy/AdEventLog.h"
#include "game/economy/AdKey.h"

// Sets the advertising network up when its scene starts, shows interstitials, and logs
// every rewarded-video event it hears.
class InitDeal : public eng::Manager<InitDeal>, public economy::AdEventLog {
public:
    std::string APP_KEY{economy::appKey()};
    bool testingMode = false;

    void ShowInterAds();

    void Start() override;

private:
    void Initialize();
};
