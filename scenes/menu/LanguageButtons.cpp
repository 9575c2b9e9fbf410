/*
 * Sets two language buttons side by side and gives each two components on its own object: one that
 * answers the click, and a mark holding the button's caption and language. The marks go on last,
 * once both buttons exist.
 */
#include "scenes/menu/LanguageButtons.h"

#include "engine/core/World.h"
#include "game/localization/EnglishButton.h"
#include "game/localization/RussianButton.h"
#include "scenes/kit/Buttons.h"
#include "scenes/look/ButtonStyles.h"
#include "scenes/look/LanguageMark.h"

namespace scenes::menu {
namespace {

constexpr int kFontSize = 40;
constexpr float kGap = 20;

void mark(const kit::ButtonParts& b, const std::string& language) {
    auto* m = b->gameObject()->AddComponent<look::LanguageMark>();
    m->caption = b.caption;
    m->language = language;
}

} // namespace

void buildLanguageButtons(eng::World& world, eng::GameObject* parent, eng::Vec2 centre, eng::Vec2 size) {
    // Half a button plus half the gap: for a width of 400 it is 210, so the inner edges lie 10
    // either side of the centre.
    const float offset = (size.x + kGap) / 2;
    // Each names its language in that language, so a player who cannot read the other finds it.
    kit::ButtonParts ru = kit::button(world, parent, "RussianButton", kit::tr("lang.russian"),
                                      {{centre.x - offset, centre.y}, size}, look::edgedButton(kFontSize));
    auto* russian = ru->gameObject()->AddComponent<RussianButton>();
    ru->onClick.add(russian, &RussianButton::OnButtonClick);
    kit::ButtonParts en = kit::button(world, parent, "EnglishButton", kit::tr("lang.english"),
                                      {{centre.x + offset, centre.y}, size}, look::edgedButton(kFontSize));
    auto* english = en->gameObject()->AddComponent<EnglishButton>();
    en->onClick.add(english, &EnglishButton::OnButtonClick);
    mark(ru, Localization::kRussian);
    mark(en, Localization::kEnglish);
}

} // namespace scenes::menu
