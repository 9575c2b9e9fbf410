#pragma once
#include <string>

#include "engine/ads/RewardedVideoListener.h"

namespace economy {

// What both advert components do with a rewarded-video event: one line in the log each
// ("Video loaded", ..., "Reward: 1 name"). A component overrides the events it handles
// otherwise.
class AdEventLog : public eng::RewardedVideoListener {
public:
    void onRewardedVideoLoaded(bool precache) override;
    void onRewardedVideoFailedToLoad() override;
    void onRewardedVideoShowFailed() override;
    void onRewardedVideoShown() override;
    void onRewardedVideoClicked() override;
    void onRewardedVideoClosed(bool finished) override;
    void onRewardedVideoFinished(double amount, const std::string& name) override;
    void onRewardedVideoExpired() override;
};

} // namespace economy
