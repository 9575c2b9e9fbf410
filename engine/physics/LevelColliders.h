#pragma once

namespace eng {

class GameObject;
class World;

// Gives the level geometry its static colliders: every box and plane mesh under the root
// (or in the whole scene) that has no collider yet gets a box collider matching its shape.
class LevelColliders {
public:
    static int build(GameObject* root);
    static int build(World& world);
    static constexpr float kPlaneThickness = 0.1f;  // planes become slabs just below their surface
};

} // namespace eng
