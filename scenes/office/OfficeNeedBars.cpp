#include "scenes/office/OfficeNeedBars.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kitchen/Pirozhok.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/look/Palette.h"
#include "scenes/office/NightManagers.h"
#include "scenes/office/OfficeHud.h"
#include "scenes/office/OfficeLayout.h"

namespace scenes::office {
namespace {

using eng::Vec2;
namespace pal = look::palette;

// ---- the bars: a column under the clock, clear of the turn controls and the camera map
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBarFrameSize{420, 84};
constexpr float kBarColumnX = -230.0f;
constexpr float kHungerY = -160.0f;
constexpr float kThirstY = -254.0f;
constexpr float kBarsStartFull = 1.0f;
constexpr eng::Color kFrame{0, 0, 0, 0.45f};
constexpr eng::Color kBarBack{0.12f, 0.12f, 0.12f, 0.9f};
constexpr eng::Color kHungerColour{0.92f, 0.58f, 0.2f, 1};
constexpr eng::Color kThirstColour{0.32f, 0.62f, 0.95f, 1};
constexpr int kBarFontSize = 30;
// ---- the offers, to the left of their bars
constexpr Vec2 kOfferSize{330, 84};
constexpr float kOfferX = kBarColumnX - kBarFrameSize.x / 2 - 20.0f - kOfferSize.x / 2;
// ---- the feed controls, on the monitor's left, clear of the map and the lower control
constexpr Vec2 kLeftMiddle{0, 0.5f};
constexpr Vec2 kFeedSize{400, 110};
constexpr float kFeedX = 240.0f;
constexpr float kFeedSpacing = 70.0f;
constexpr eng::Color kFeedFace{0.18f, 0.3f, 0.16f, 0.95f};

// A labelled bar: its name at the left, the fill at the right; returns the fill.
eng::Image* needBar(eng::World& world, eng::GameObject* hud, const std::string& name, const kit::Words& words, float y,
                    eng::Color colour) {
    eng::GameObject* frame = kit::panel(world, hud, name + "Frame", {kTopRight, {kBarColumnX, y}, kBarFrameSize}, kFrame);
    kit::text(world, frame, "label", words, {{0, 0.5f}, {75, 0}, {140, 60}}, kBarFontSize, kHudText);
    eng::GameObject* back = kit::panel(world, frame, "back", {{1, 0.5f}, {-135, 0}, {250, 34}}, kBarBack);
    eng::GameObject* fill = kit::panel(world, back, name, {{0.5f, 0.5f}, {0, 0}, {250, 34}}, colour);
    auto* bar = fill->GetComponent<eng::Image>();
    bar->type = eng::ImageType::Filled;
    bar->fillMethod = eng::FillMethod::Horizontal;
    bar->setFillAmount(kBarsStartFull);
    return bar;
}

// The refill offer beside a bar, shown by the bar clock when the bar runs low. Until adverts
// can be shown it only refuses.
eng::GameObject* offer(eng::World& world, eng::GameObject* hud, const std::string& name, const kit::Words& caption,
                       float y, EnergyGG* energy) {
    kit::ButtonStyle style;
    style.face = pal::kButton;
    style.edge = pal::kButtonEdge;
    style.fontSize = kBarFontSize;
    kit::ButtonParts b = kit::button(world, hud, name, caption, {kTopRight, {kOfferX, y}, kOfferSize}, style);
    if (eng::AudioSource* refusal = energy->aud_error) b->onClick.add(refusal, &eng::AudioSource::Play);
    b->gameObject()->SetActive(false);
    return b->gameObject();
}

eng::GameObject* feedControl(eng::World& world, eng::GameObject* screen, const std::string& name, const kit::Words& caption,
                             float y, Pirozhok* kitchen, void (Pirozhok::*feed)()) {
    kit::ButtonStyle style;
    style.face = kFeedFace;
    style.fontSize = kBarFontSize;
    kit::ButtonParts b = kit::button(world, screen, name, caption, {kLeftMiddle, {kFeedX, y}, kFeedSize}, style);
    b->onClick.add(kitchen, feed);
    b->gameObject()->SetActive(false);
    return b->gameObject();
}

} // namespace

void buildNeedBars(eng::World& world, const NightManagers& night, const OfficeHud& hud, CCTV* cctv, Pirozhok* kitchen) {
    cctv->golod_bar = needBar(world, hud.hud, "golod_bar", kit::tr("needs.hunger"), kHungerY, kHungerColour);
    cctv->zhazh_bar = needBar(world, hud.hud, "zhazh_bar", kit::tr("needs.thirst"), kThirstY, kThirstColour);
    cctv->rewardButtonG = offer(world, hud.hud, "rewardButtonG", kit::tr("needs.adFood"), kHungerY, night.energy);
    cctv->rewardButtonW = offer(world, hud.hud, "rewardButtonW", kit::tr("needs.adDrink"), kThirstY, night.energy);

    // Only while he is on the watched camera is it safe to look away and eat.
    eng::GameObject* screen = cctv->gameCanvas;
    cctv->butonEat = feedControl(world, screen, "butonEat", kit::tr("needs.eat"), kFeedSpacing, kitchen, &Pirozhok::korm);
    cctv->butonZhazh =
        feedControl(world, screen, "butonZhazh", kit::tr("needs.drink"), -kFeedSpacing, kitchen, &Pirozhok::chaiKorm);
}

} // namespace scenes::office
