/*
 * Builds the settings page, its link to the maker's page and a warning strip, and wires their
 * controls to the settings components. Those components sit on the group "settings", which stays
 * active while the page under it is shown and hidden. The row builders hook each control to a
 * component method, and the captions, sliders and state texts are handed to the component so that
 * it can reach them later. The links page and the strip hang from the group too, not from the
 * page, so they do not depend on the page being open.
 */
#include "scenes/menu/MenuSettings.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/menu/FPSCap.h"
#include "game/menu/QualitySett.h"
#include "game/settings/ComfortSett.h"
#include "game/settings/ScareNotice.h"
#include "game/settings/SoundSett.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/look/ButtonStyles.h"
#include "scenes/look/Palette.h"
#include "scenes/menu/LanguageButtons.h"
#include "scenes/menu/MenuLinks.h"
#include "scenes/menu/MenuPage.h"

namespace scenes::menu {
namespace {

namespace pal = look::palette;
using eng::Vec2;

// Fully opaque, so the menu behind does not show through the rows.
constexpr eng::Color kShade{0.02f, 0.02f, 0.035f, 1.0f};
constexpr float kLabelX = -560;
constexpr Vec2 kLabelSize{360, 90};
constexpr float kControlsX = 180;  // the middle of the controls' column
constexpr int kRowFontSize = 44;
// 20 more than a button's width, which is the gap between neighbours.
constexpr float kQualityPitch = 270;
constexpr Vec2 kQualitySize{250, 96};
// Centred on 180, a slider runs from -230 to 590, clear of the labels, which end at -380.
constexpr Vec2 kSliderSize{820, 80};
constexpr Vec2 kSwitchSize{480, 100};
constexpr Vec2 kFooterSize{440, 110};
constexpr float kNoticeSeconds = 8.0f;

void rowLabel(eng::World& world, eng::GameObject* page, const std::string& name, const kit::Words& words, float y) {
    kit::text(world, page, name, words, {{kLabelX, y}, kLabelSize}, kRowFontSize, pal::kTextDim, eng::TextAnchor::MiddleLeft);
}

void buildQuality(eng::World& world, eng::GameObject* page, QualitySett* quality, float y) {
    rowLabel(world, page, "qualityCaption", kit::tr("settings.quality"), y);
    const auto& names = world.renderSettings().qualityNames;
    // Centres the row on kControlsX for any number of levels: three give 180 - 270 = -90, so the
    // buttons stand at -90, 180 and 450. The size becomes a float before 1 is taken off, as an
    // unsigned 0 - 1 would wrap round; with no names the loop simply makes no buttons.
    const float first = kControlsX - kQualityPitch * (static_cast<float>(names.size()) - 1) * 0.5f;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int level = static_cast<int>(i);
        // The index serves as object name, translation key and level at once, so each added
        // quality name needs its own "settings.quality" text with that number. Captions are pushed
        // in the same order, which makes a caption's place in textsQuality its level.
        kit::ButtonParts b = kit::button(world, page, "QualityChange" + std::to_string(level), kit::tr("settings.quality" + std::to_string(level)),
                                         {{first + kQualityPitch * static_cast<float>(i), y}, kQualitySize},
                                         look::edgedButton(38));
        b->onClick.add(quality, &QualitySett::QualityChange, level);
        quality->textsQuality.push_back(b.caption);
    }
}

eng::Slider* slider(eng::World& world, eng::GameObject* page, const std::string& name, const kit::Words& words, float y,
                    SoundSett* sound, void (SoundSett::*apply)(float)) {
    rowLabel(world, page, name + "Caption", words, y);
    // An unseen picture under the slider catches the finger; the slider draws itself.
    eng::GameObject* o = kit::panel(world, page, name, {{kControlsX, y}, kSliderSize}, eng::Color::clear(), true);
    auto* s = o->AddComponent<eng::Slider>();
    // Passes the slider's new value on to `apply`, unlike the quality buttons, whose level is
    // fixed when they are wired.
    s->onValueChanged.addForwarding(sound, apply);
    return s;
}

// A switch: its caption on the left of the button, its state ("On"/"Off") on the right.
eng::Text* toggle(eng::World& world, eng::GameObject* page, const std::string& name, const kit::Words& words, Vec2 at,
                  ComfortSett* comfort, void (ComfortSett::*flip)()) {
    kit::ButtonParts b = kit::button(world, page, name, words, {at, kSwitchSize}, look::edgedButton(40));
    b->onClick.add(comfort, flip);
    // Moves the caption 55 to the left to make room for the state text at the right end. That text
    // starts as "Off" whatever the setting is; the caller gives it to ComfortSett, which can then
    // change it.
    auto* caption = b.caption->gameObject()->GetComponent<eng::RectTransform>();
    caption->anchoredPosition = {-55, 0};
    return kit::text(world, b->gameObject(), "state", kit::tr("settings.off"), {{1, 0.5f}, {-60, 0}, {110, 80}}, 40, pal::kBlood);
}

void buildNotice(eng::World& world, eng::GameObject* settings, MenuPage* opener) {
    // Across the top edge, above the title, clear of every control of the menu.
    eng::GameObject* strip = kit::panel(world, settings, "scareNotice", {{0.5f, 1}, {0, -44}, {1560, 88}}, {0.3f, 0.02f, 0.02f, 0.94f});
    // Placed by its centre from the strip's left edge, the text covers 20 to 1160 of the 1560
    // units; the button starts at 1195, so the two do not touch.
    kit::text(world, strip, "words", kit::tr("settings.warning"), {{0, 0.5f}, {590, 0}, {1140, 80}}, 36, pal::kText);
    // On the group, not on the strip, because the strip starts hidden and the component has to
    // work while it is.
    auto* notice = settings->AddComponent<ScareNotice>();
    // Has the same name as the menu's own settings button, so a search by "openSettings" can meet
    // either. One press opens the page and dismisses the strip.
    eng::Button* link =
        kit::button(world, strip, "openSettings", kit::tr("settings.reduceScares"), {{1, 0.5f}, {-190, 0}, {350, 80}}, look::edgedButton(34)).button;
    link->onClick.add(opener, &MenuPage::open);
    link->onClick.add(notice, &ScareNotice::dismiss);
    strip->SetActive(false);
    notice->notice = strip;
    notice->seconds = kNoticeSeconds;
}

} // namespace

void buildMenuSettings(eng::World& world, eng::GameObject* canvas, eng::Button* opener) {
    eng::GameObject* settings = kit::group(world, canvas, "settings");
    settings->AddComponent<FPSCap>();
    auto* quality = settings->AddComponent<QualitySett>();
    auto* sound = settings->AddComponent<SoundSett>();
    auto* comfort = settings->AddComponent<ComfortSett>();
    auto* pageSwitch = settings->AddComponent<MenuPage>();

    eng::GameObject* page = kit::layer(world, settings, "settingsPanel", kShade);
    kit::fitReference(page);
    pageSwitch->page = page;
    opener->onClick.add(pageSwitch, &MenuPage::open);

    kit::text(world, page, "title", kit::tr("settings.title"), {{0, 395}, {1000, 100}}, 80, pal::kText)->bold = true;
    buildQuality(world, page, quality, 300);
    rowLabel(world, page, "languageCaption", kit::tr("menu.language"), 175);
    eng::GameObject* languageRow = world.create("languageRow", page);
    kit::rect(languageRow, {{kControlsX, 175}, {1080, 100}});
    // Under the first two quality buttons, the same size.
    buildLanguageButtons(world, languageRow, {-kQualityPitch, 0}, kQualitySize);
    // The three rows are 100 apart and each slider's touch area is 80 high, so 20 stays free
    // between them and a finger meets one slider at a time.
    sound->musicSlider = slider(world, page, "musicVolume", kit::tr("settings.music"), 60, sound, &SoundSett::musicVolume);
    sound->effectsSlider = slider(world, page, "effectsVolume", kit::tr("settings.effects"), -40, sound, &SoundSett::effectsVolume);
    sound->voiceSlider = slider(world, page, "voiceVolume", kit::tr("settings.voices"), -140, sound, &SoundSett::voiceVolume);
    // The switches are 480 wide with centres 520 apart, which leaves 40 between them.
    comfort->subtitlesState =
        toggle(world, page, "toggleSubtitles", kit::tr("settings.subtitles"), {-260, -270}, comfort, &ComfortSett::toggleSubtitles);
    comfort->reducedScaresState =
        toggle(world, page, "toggleReducedScares", kit::tr("settings.reducedScares"), {260, -270}, comfort, &ComfortSett::toggleReducedScares);
    kit::text(world, page, "reducedScaresHint", kit::tr("settings.reducedScaresHint"),
              {{0, -350}, {1400, 50}}, kit::kMinFontSize, pal::kTextDim);

    MenuPage* linksPage = buildMenuLinks(world, settings);
    // Lets MenuPage::Update leave the back key to the links page while that is open; without it,
    // one press could close both pages.
    pageSwitch->over = linksPage->page;
    kit::button(world, page, "openLinks", kit::tr("settings.moreGames"), {{-250, -450}, kFooterSize}, look::edgedButton(44))
        ->onClick.add(linksPage, &MenuPage::open);
    kit::button(world, page, "closeSettings", kit::tr("settings.back"), {{250, -450}, kFooterSize}, look::edgedButton(44))
        ->onClick.add(pageSwitch, &MenuPage::close);
    // Hides the page alone: the group and its components stay active, ready for the opener's
    // press.
    page->SetActive(false);

    buildNotice(world, settings, pageSwitch);
}

} // namespace scenes::menu
