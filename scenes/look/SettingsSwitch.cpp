/*
 * Switches one panel object on and off; without a panel, both calls do nothing.
 */
#include "scenes/look/SettingsSwitch.h"

namespace scenes::look {

void SettingsSwitch::openSettings() {
    if (eng::GameObject* p = need(panel, "panel")) p->SetActive(true);
}

void SettingsSwitch::closeSettings() {
    if (eng::GameObject* p = need(panel, "panel")) p->SetActive(false);
}

} // namespace scenes::look
