/*
 * Hands the click to Localization, which stores and applies the choice.
 */
#include "game/localization/EnglishButton.h"

#include "game/localization/Localization.h"

void EnglishButton::OnButtonClick() { Localization::OnEnglishButtonClick(); }
