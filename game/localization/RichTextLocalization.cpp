/*
 * Fills the label with Find's answer for its key, again on each enable, so a missing key blanks
 * it.
 */
#include "game/localization/RichTextLocalization.h"

#include "game/localization/LabelKey.h"
#include "game/localization/Localization.h"

void RichTextLocalization::Apply(const std::string& value) { localization::put(text, gameObject(), value); }

void RichTextLocalization::refresh() { Apply(Localization::Find(key)); }

void RichTextLocalization::OnEnable() { refresh(); }
