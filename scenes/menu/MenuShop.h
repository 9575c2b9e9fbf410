#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::menu {

class MenuShopDoor;

// The skin shop over the menu: two tabs of skins with prices and check marks, the balance,
// a rewarded "money" button, an erase-data button behind a confirmation, and a preview
// corner in the corridor where the open tab's figure turns in its skin. Hidden ("shop");
// the menu opens it through the door returned, and `menu` hides while it is open.
MenuShopDoor* buildShop(eng::World& world, eng::GameObject* canvas, eng::GameObject* menu);

} // namespace scenes::menu
