#pragma once
// The prowlers that break into the yard: short, stocky figures in orange hooded coats with
// white masks and a crowbar, made of primitives so nobody takes one for the Vorlan.

namespace eng {
class Animator;
class GameObject;
class World;
} // namespace eng

namespace scenes::office {

// The figure's animator: "run" while it comes on, then one of "death1" (thrown back),
// "death2" (pitched forward), "death3" (spun round and down) or "death4" (crumpled where it
// stood) picked by the integer parameter of that name; each death shows the cream of the pie
// on its mask. Its origin is between the feet, facing +z; the parts hang under "body".
eng::GameObject* buildProwlerFigure(eng::World& world, eng::GameObject* parent, const char* name);
eng::Animator* addProwlerAnimator(eng::GameObject* figure, const char* deathParameter);

// The animator's states, for tests and the scene.
constexpr const char* kProwlerRun = "run";
constexpr int kProwlerDeaths = 4;
constexpr float kProwlerHeight = 1.75f;

} // namespace scenes::office
