/*
 * Sets the input component's flag against automatic switching of control schemes.
 */
#include "game/controls/MobileDisableAutoSwitchControls.h"

void MobileDisableAutoSwitchControls::DisableAutoSwitchControls() {
    if (eng::PlayerInput* p = need(playerInput, "playerInput")) p->neverAutoSwitchControlSchemes = true;
}
