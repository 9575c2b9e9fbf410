/*
 * Applies the testing, location-permission and muting settings to the world's advert service, then
 * initializes it with the key, and last registers the listener together with its life token.
 */
#include "game/economy/AdStart.h"

#include "engine/ads/AdService.h"
#include "engine/core/World.h"

namespace economy {

void initializeAdverts(eng::World& world, std::string_view appKey, bool testingMode, eng::RewardedVideoListener* listener,
                       const std::shared_ptr<eng::LifeToken>& life) {
    eng::AdService& ads = world.ads();
    ads.setTesting(testingMode);
    ads.disableLocationPermissionCheck();
    ads.muteVideosWhenCallsAreMuted(true);
    ads.initialize(appKey, true, true);
    ads.setRewardedVideoCallbacks(listener, life);
}

} // namespace economy
