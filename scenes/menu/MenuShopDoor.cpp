#include "scenes/menu/MenuShopDoor.h"

namespace scenes::menu {
namespace {
void show(eng::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
} // namespace

void MenuShopDoor::openShop() {
    show(shop, true);
    show(menu, false);
    show(confirm, false);
}

void MenuShopDoor::closeShop() {
    show(shop, false);
    show(menu, true);
}

void MenuShopDoor::askClearSave() { show(confirm, true); }

void MenuShopDoor::keepSave() { show(confirm, false); }

} // namespace scenes::menu
