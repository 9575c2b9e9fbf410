#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

class CamManager;

namespace scenes {

// The menu's extras panel: a tablet that browses live views of a few of the building's
// rooms. Built under `parent`, which must lie inside a canvas; its root is named
// "SecurityTablet". While it is raised, what lies beside `parent` steps aside so that
// nothing shows through its screen.
CamManager* buildSecurityTablet(eng::World& world, eng::GameObject* parent);

} // namespace scenes
