#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::menu {

// One short line under the main column, there only while another copy of the game
// shares the saves. Named "sharedStoreNotice".
void buildMenuNotice(eng::World& world, eng::GameObject* mainColumn);

} // namespace scenes::menu
