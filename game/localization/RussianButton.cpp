/*
 * Hands the click to Localization, which stores and applies the choice.
 */
#include "game/localization/RussianButton.h"

#include "game/localization/Localization.h"

void RussianButton::OnButtonClick() { Localization::OnRussianButtonClick(); }
