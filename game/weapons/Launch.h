#pragma once
// Putting a projectile in flight: the one step the weapons and the rocket launcher share.
namespace eng {
class GameObject;
class Transform;
} // namespace eng

// A copy of `projectile` at the muzzle's position and rotation, its body given a force of
// `force` along the muzzle's forward direction for one physics step.
eng::GameObject* launch(eng::GameObject* projectile, const eng::Transform& muzzle, float force);
