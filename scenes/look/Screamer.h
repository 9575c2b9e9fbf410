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

// A screamer: the Vorlan lunging at the guard in the office's own view, seen from the
// guard's head (`parent` is at the office's origin, the guard facing its +z), from where each
// variant comes: 0 through the left doorway, 1 down through the ceiling over the desk, 2 up
// from behind the monitor across the desk; with a shriek and a shaking view. Its camera is
// drawn over every other camera. It starts hidden; showing it plays it from the start, once.
// Object layout: "view" (camera), "figure" (the Vorlan), "flash" and "backLight" (lights),
// "shriek" (audio source, the bank's "screamer" pitched per variant); the animator state is
// "Scream", or "ScreamCalm" with reduced scares.
eng::GameObject* buildScreamer(eng::World& world, eng::GameObject* parent, const std::string& name, int variant);

} // namespace scenes::look
