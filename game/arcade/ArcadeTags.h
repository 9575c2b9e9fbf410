#pragma once
// The tags the arcade's components and its scene agree on.
#include <string_view>

namespace arcade {

// The first-person player: attackers chase and bite it, pick-ups react to it.
inline constexpr std::string_view kPlayerTag = "Player1";
// Every projectile.
inline constexpr std::string_view kBulletTag = "Bullet";
// Spawn points for attackers and pick-ups.
inline constexpr std::string_view kPointTag = "point";
// Pick-ups, templates and copies alike.
inline constexpr std::string_view kBonusTag = "bonus";

} // namespace arcade
