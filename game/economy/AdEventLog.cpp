/*
 * Writes one log line for each rewarded-video event: seven use a fixed text from adlog, and the
 * finish builds its own from the amount and name. The bool arguments are not used.
 */
#include "game/economy/AdEventLog.h"

#include "engine/core/Log.h"
#include "game/economy/AdLog.h"

namespace economy {

void AdEventLog::onRewardedVideoLoaded(bool) { eng::Log::line(adlog::kLoaded); }
void AdEventLog::onRewardedVideoFailedToLoad() { eng::Log::line(adlog::kFailed); }
void AdEventLog::onRewardedVideoShowFailed() { eng::Log::line(adlog::kShowFailed); }
void AdEventLog::onRewardedVideoShown() { eng::Log::line(adlog::kShown); }
void AdEventLog::onRewardedVideoClicked() { eng::Log::line(adlog::kClicked); }
void AdEventLog::onRewardedVideoClosed(bool) { eng::Log::line(adlog::kClosed); }
void AdEventLog::onRewardedVideoExpired() { eng::Log::line(adlog::kExpired); }
// An amount of 0.5 named coins logs "Reward: 0.5 coins".
void AdEventLog::onRewardedVideoFinished(double amount, const std::string& name) { eng::Log::line(adlog::reward(amount, name)); }

} // namespace economy
