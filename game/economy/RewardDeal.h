#pragma once
#include <string>

#include "engine/core/Manager.h"
#include "game/economy/AdEventLog.h"
#include "game/economy/AdKey.h"

// Shows rewarded videos for the scene's reward buttons and grants the reward when one closes.
class RewardDeal : public eng::Manager<RewardDeal>, public economy::AdEventLog {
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
    std::string APP_KEY{economy::appKey()};
    bool testingMode = false;

    void ShowRewardAds(std::string kind);

    void Start() override;

    // The close grants the reward instead of a log line; the finish is not logged here.
    void onRewardedVideoClosed(bool finished) override;
    void onRewardedVideoFinished(double, const std::string&) override {}

private:
    void Initialize();
    void grant();

    // Set when this component shows a video and cleared at its first close: a stray or
    // repeated close, or one of a video shown before this scene, grants nothing.
    bool pending_ = false;
};
