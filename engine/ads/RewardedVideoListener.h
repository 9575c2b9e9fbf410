#pragma once
#include <string>

namespace eng {

// What the advert service tells the one rewarded-video listener, always on the main thread
// at the service's point of the frame.
class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;
    virtual void onRewardedVideoLoaded(bool /*precache*/) {}
    virtual void onRewardedVideoFailedToLoad() {}
    virtual void onRewardedVideoShowFailed() {}
    virtual void onRewardedVideoShown() {}
    virtual void onRewardedVideoClicked() {}
    virtual void onRewardedVideoClosed(bool /*finished*/) {}
    virtual void onRewardedVideoFinished(double /*amount*/, const std::string& /*name*/) {}
    virtual void onRewardedVideoExpired() {}
};

} // namespace eng
