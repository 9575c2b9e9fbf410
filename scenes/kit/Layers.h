#pragma once
// The object layers the first-person scenes share, so the ground test, the shots and the
// collision table all mean the same body.

namespace scenes::kit {

constexpr int kPlayerLayer = 8;
// Projectiles fly on a layer of their own: they pass the player's capsule and each other.
constexpr int kProjectileLayer = 9;

} // namespace scenes::kit
