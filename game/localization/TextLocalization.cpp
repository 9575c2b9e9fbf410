/*
 * Looks the key up through Localization at each enable or refresh and writes the result into the
 * label.
 */
#include "game/localization/TextLocalization.h"

#include "game/localization/LabelKey.h"
#include "game/localization/Localization.h"

void TextLocalization::Apply(const std::string& value) { localization::put(text, gameObject(), value); }

void TextLocalization::refresh() { Apply(Localization::Find(key)); }

void TextLocalization::OnEnable() { refresh(); }
