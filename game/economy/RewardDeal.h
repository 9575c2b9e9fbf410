#pragma once
#include <string>

#include "engine/ads/RewardedVideoListener.h"
#include "engine/core/Manager.h"
#include "game/economy/AdKey.h"

// Shows rewarded videos for the scene's reward buttons and grants the reward when one closes.
class RewardDeal : public eng::Manager<RewardDeal>, public eng::RewardedVideoListener {
public:
    // The reward kinds the buttons pass.
    static constexpr const char* kHungry = "hungry";
    static constexpr const char* kWater = "water";
    static constexpr const char* kMoney = "money";
    // The office's power bonus, granted through rewardAm.
    static constexpr const char* kPower = "power";
    static constexpr float kNeedGain = 0.5f;
    static constexpr int kMoneyGain = 300;

    // The kind asked for last; it keeps its value after the reward.
    std::string reward_id;
    std::string APP_KEY{economy::kAppKey};
    bool testingMode = false;

    void ShowRewardAds(std::string kind);

    void Start() override;

    void onRewardedVideoLoaded(bool precache) override;
    void onRewardedVideoFailedToLoad() override;
    void onRewardedVideoShowFailed() override;
    void onRewardedVideoShown() override;
    void onRewardedVideoClicked() override;
    void onRewardedVideoClosed(bool finished) override;
    void onRewardedVideoExpired() override;

private:
    void Initialize();
    void grant();

    // Set when this component shows a video and cleared at its first close: a stray or
    // repeated close, or one of a video shown before this scene, grants nothing.
    bool pending_ = false;
};
