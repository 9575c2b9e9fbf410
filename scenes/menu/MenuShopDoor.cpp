/*
 * Switches the shop page, the menu and the erase question on and off, with shop and menu trading
 * places.
 */
#include "scenes/menu/MenuShopDoor.h"

using eng::show;

namespace scenes::menu {

void MenuShopDoor::openShop() {
    show(shop, true);
    show(menu, false);
    // closeShop leaves the question as it was, so every opening starts with it hidden.
    show(confirm, false);
}

void MenuShopDoor::closeShop() {
    show(shop, false);
    show(menu, true);
}

void MenuShopDoor::askClearSave() { show(confirm, true); }

void MenuShopDoor::keepSave() { show(confirm, false); }

} // namespace scenes::menu
