#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

class HpBar;
class LevelManager;

namespace scenes::arcade {

struct ArcadePlayer;

struct ArcadeHud {
    eng::GameObject* canvas = nullptr;
    HpBar* health = nullptr;
    LevelManager* level = nullptr;
};

// The run's HUD over the first-person controls: the health bar (`barhp`) with the bite's red
// flash and the heal's green one, each with its sound; the kills; the money with its "kill"
// pop; the three bonus countdowns (rate of fire, big pies, shield), shown while they run and
// chiming as they end; and a first hint. `HpBar` is wired to the player, its weapon and the
// death scene `deathDruzhok`.
ArcadeHud buildArcadeHud(eng::World& world, const ArcadePlayer& player, eng::GameObject* deathDruzhok);

} // namespace scenes::arcade
