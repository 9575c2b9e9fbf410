#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace scenes::menu {

// Opens and closes the shop over the menu, and asks before the saves are erased.
class MenuShopDoor : public eng::Behaviour<MenuShopDoor> {
public:
    eng::Ref<eng::GameObject> shop;
    eng::Ref<eng::GameObject> menu;     // hidden while the shop is open
    eng::Ref<eng::GameObject> confirm;  // "erase everything?"

    void openShop();
    void closeShop();
    void askClearSave();
    void keepSave();
};

} // namespace scenes::menu
