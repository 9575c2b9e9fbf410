#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::menu {

class MenuPage;

// The maker's page "linksPanel" under `parent`, hidden: its channels ("makerSocial",
// "makerVideo", "makerMessenger", "makerChat"), its other games ("storeGame1".."storeGame18",
// "desktopStore") and "closeLinks". A link without a usable address leaves its button off.
MenuPage* buildMenuLinks(eng::World& world, eng::GameObject* parent);

} // namespace scenes::menu
