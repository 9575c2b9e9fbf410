#include "game/economy/InitDeal.h"


#include "engine/ads/AdService.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/economy/AdLog.h"
#include "game/economy/AdStart.h"

void InitDeal::Start() { Initialize(); }

void InitDeal::Initialize() { economy::initializeAdverts(world(), APP_KEY, testingMode, this, lifeToken()); }

void InitDeal::ShowInterAds() { world().ads().show(eng::AdKind::Interstitial); }

void InitDeal::onRewardedVideoLoaded(bool) { eng::Log::line(economy::adlog::kLoaded); }
void InitDeal::onRewardedVideoFailedToLoad() { eng::Log::line(economy::adlog::kFailed); }
void InitDeal::onRewardedVideoShowFailed() { eng::Log::line(economy::adlog::kShowFailed); }
void InitDeal::onRewardedVideoShown() { eng::Log::line(economy::adlog::kShown); }
void InitDeal::onRewardedVideoClicked() { eng::Log::line(economy::adlog::kClicked); }
void InitDeal::onRewardedVideoClosed(bool) { eng::Log::line(economy::adlog::kClosed); }
void InitDeal::onRewardedVideoExpired() { eng::Log::line(economy::adlog::kExpired); }

void InitDeal::onRewardedVideoFinished(double amount, const std::string& name) {
    eng::Log::line(economy::adlog::reward(amount, name));
}
