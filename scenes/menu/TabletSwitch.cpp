/*
 * Passes a tap on to the tablet with this button's own index.
 */
#include "scenes/menu/TabletSwitch.h"

#include "game/office/CamManager.h"

namespace scenes::menu {

void TabletSwitch::ToggleCamera() {
    if (CamManager* t = tablet) t->ToggleCamera(index, true);
}

} // namespace scenes::menu
