#include "scenes/office/OfficeReward.h"

#include <string>

#include "engine/core/World.h"
#include "game/economy/InitDeal.h"
#include "game/economy/RewardDeal.h"
#include "game/economy/rewardAm.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Rects.h"
#include "scenes/look/HouseAdvert.h"
#include "scenes/look/Palette.h"
#include "scenes/look/PowerOutHides.h"
#include "scenes/office/OfficeHud.h"

namespace scenes::office {
namespace {

// Top left, under the night's number and the help button and clear of the door views'
// controls; worded and drawn as the desk's other advert offers.
constexpr kit::Place kPowerOffer{{0, 1}, {310, -165}, {300, 84}};  // beside the help, clear of the door views
constexpr int kOfferFontSize = 30;

// The desk's offer for a need bar asks for a rewarded video of its kind, and only that.
void offerAdvert(eng::GameObject* offer, RewardDeal* rewards, const char* kind) {
    if (!offer) return;
    offer->name = std::string("ShowRewardAds") + kind;
    auto* button = offer->GetComponent<eng::Button>();
    button->onClick.clear();
    button->onClick.add(rewards, &RewardDeal::ShowRewardAds, std::string(kind));
}

} // namespace

void buildOfficeRewards(eng::World& world, const OfficeHud& hud, CCTV* desk) {
    look::advertiseTheGame(world);
    eng::GameObject* adverts = world.create("adverts");
    adverts->AddComponent<InitDeal>();
    auto* rewards = adverts->AddComponent<RewardDeal>();
    auto* bonus = adverts->AddComponent<rewardAm>();

    kit::ButtonStyle style;
    style.face = look::palette::kButton;
    style.edge = look::palette::kButtonEdge;
    style.fontSize = kOfferFontSize;
    // More power does not end a power-out, so the offer waits it out in a holder of its own.
    eng::GameObject* holder = kit::group(world, hud.hud, "powerOffer");
    auto* waits = adverts->AddComponent<look::PowerOutHides>();
    for (EnergyGG* night : world.findObjectsOfType<EnergyGG>(true)) waits->energy = night;
    waits->held.emplace_back(holder);
    kit::ButtonParts power = kit::button(world, holder, "ShowRewardAdspower", kit::tr("rewards.power"), kPowerOffer, style);
    power->onClick.add(rewards, &RewardDeal::ShowRewardAds, std::string(RewardDeal::kPower));
    bonus->button = power->gameObject();

    offerAdvert(desk->rewardButtonG, rewards, RewardDeal::kHungry);
    offerAdvert(desk->rewardButtonW, rewards, RewardDeal::kWater);
}

} // namespace scenes::office
