#pragma once
#include <string>

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::look {

// How many different screamers there are; variant numbers wrap around.
constexpr int kScreamerVariants = 3;
// The animator's states: the full screamer, and the one reduced scares plays instead.
constexpr const char* kScreamState = "Scream";
constexpr const char* kScreamCalmState = "ScreamCalm";
// Seconds a screamer plays before the death screen covers it.
constexpr float kScreamerSeconds = 3.0f;
// When, into the screamer, the Vorlan reaches the view and the shake starts. The shriek
// starts as the screamer shows.
float screamerImpactTime(int variant);

// A screamer: a small dark stage far below the office with its own camera, drawn over
// every other camera, and the Vorlan lunging at it (0 from the far wall, 1 dropping from
// the ceiling, 2 from the side) with a shriek and a shaking view. It starts hidden;
// showing it plays it from the start, once. `slot` keeps the stages of several
// screamers apart (the office's and the street's copies of one variant may share a
// variant but not a slot). Object layout: "view" (camera), "figure" (the Vorlan), "flash"
// and "backLight" (lights), "stage" (walls), "shriek" (audio source, the bank's "screamer"
// pitched per variant); the animator state is "Scream", or "ScreamCalm" with reduced scares.
eng::GameObject* buildScreamer(eng::World& world, eng::GameObject* parent, const std::string& name, int variant, int slot);

} // namespace scenes::look
