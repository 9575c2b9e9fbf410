/*
 * Routes run-time words through the label's TextLocalization when it has one, else writes the
 * looked-up text directly.
 */
#include "game/localization/LabelKey.h"

#include "engine/ui/Text.h"
#include "game/localization/Localization.h"
#include "game/localization/TextLocalization.h"

namespace localization {

void say(eng::Text* label, const std::string& key) {
    if (!label) return;
    auto* keyed = label->GetComponent<TextLocalization>();
    if (!keyed) {
        label->text = Localization::Find(key);
        return;
    }
    if (keyed->Key() == key) return;
    keyed->Key(key);
    // Setting the key alone leaves the old words showing.
    keyed->refresh();
}

} // namespace localization
