/*
 * Remembers which reward was asked for, shows a rewarded video and pays out when that video
 * closes. ShowRewardAds stores the kind and sets pending_; the close event clears pending_ and
 * calls grant, which picks the need bar, the shop's money or the power bonus by the stored kind.
 */
#include "game/economy/RewardDeal.h"

#include "engine/ads/AdService.h"
#include "engine/core/World.h"
#include "game/economy/AdStart.h"
#include "game/economy/ShopManager.h"
#include "game/economy/rewardAm.h"
#include "game/office/CCTV.h"

void RewardDeal::Start() { Initialize(); }

void RewardDeal::Initialize() { economy::initializeAdverts(world(), APP_KEY, testingMode, this, lifeToken()); }

void RewardDeal::ShowRewardAds(std::string kind) {
    reward_id = std::move(kind);
    eng::AdService& ads = world().ads();
    // With no video loaded the request ends here: pending_ is not set, so no reward follows from
    // it.
    if (!ads.isLoaded(eng::AdKind::Rewarded)) return;
    ads.show(eng::AdKind::Rewarded);
    pending_ = true;
    // This video's events must reach us even if another listener registered since.
    ads.setRewardedVideoCallbacks(this, lifeToken());
}

void RewardDeal::onRewardedVideoClosed(bool) {
    if (!pending_) return;
    // Cleared before the payout, so a second close event stops at the test above.
    pending_ = false;
    grant();
}

void RewardDeal::grant() {
    if (reward_id == kHungry || reward_id == kWater) {
        CCTV* desk = need(CCTV::instance, "CCTV for the need rewards");
        if (!desk) return;
        const bool hunger = reward_id == kHungry;
        eng::Image* bar = need(hunger ? desk->golod_bar.get() : desk->zhazh_bar.get(), hunger ? "golod_bar" : "zhazh_bar");
        // The bar's own clamp keeps it at 1.
        if (bar) bar->setFillAmount(bar->fillAmount() + kNeedGain);
    } else if (reward_id == kMoney) {
        if (ShopManager* shop = need(ShopManager::instance, "ShopManager for the money reward")) shop->rewardMoney(kMoneyGain);
    } else if (reward_id == kPower) {
        if (rewardAm* bonus = need(rewardAm::instance, "rewardAm for the power reward")) bonus->onRewardedVideoFinished();
    }
}
