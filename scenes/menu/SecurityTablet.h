#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

class CamManager;

namespace scenes {

// The menu's extras panel: a tablet that browses a few views of the building. Built
// under `parent`, which must lie inside a canvas; its root is named "SecurityTablet".
CamManager* buildSecurityTablet(eng::World& world, eng::GameObject* parent);

} // namespace scenes
