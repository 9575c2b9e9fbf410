#pragma once
#include <string>

#include "engine/ads/RewardedVideoListener.h"
#include "engine/core/Manager.h"
#include "game/economy/AdKey.h"

// Sets the advertising network up when its scene starts, shows interstitials, and logs
// every rewarded-video event it hears.
class InitDeal : public eng::Manager<InitDeal>, public eng::RewardedVideoListener {
public:
    std::string APP_KEY{economy::kAppKey};
    bool testingMode = false;

    void ShowInterAds();

    void Start() override;

    void onRewardedVideoLoaded(bool precache) override;
    void onRewardedVideoFailedToLoad() override;
    void onRewardedVideoShowFailed() override;
    void onRewardedVideoShown() override;
    void onRewardedVideoClicked() override;
    void onRewardedVideoClosed(bool finished) override;
    void onRewardedVideoFinished(double amount, const std::string& name) override;
    void onRewardedVideoExpired() override;

private:
    void Initialize();
};
