/*
 * Runs the shared advert set-up with itself as the rewarded-video listener, and shows
 * interstitials on request.
 */
#include "game/economy/InitDeal.h"

#include "engine/ads/AdService.h"
#include "engine/core/World.h"
#include "game/economy/AdStart.h"

void InitDeal::Start() { Initialize(); }

void InitDeal::Initialize() { economy::initializeAdverts(world(), APP_KEY, testingMode, this, lifeToken()); }

void InitDeal::ShowInterAds() { world().ads().show(eng::AdKind::Interstitial); }
