#pragma once
#include <string>

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::look {

// The window intruder's screamer: a dark window seen from close by, the intruder's face
// pressed to it, then the pane bursting in and him lunging through at the lens with a
// crash of glass and a shriek. A stage of its own far from everything, with a camera drawn
// over every other (the office screamers' too). It starts hidden; showing it plays it from
// the start. Object layout: "view" (camera), "figure" (the intruder), "pane" (the glass,
// gone at the burst), "shards", "smash" and "shriek" (audio sources).
eng::GameObject* buildWindowScreamer(eng::World& world, eng::GameObject* parent, const std::string& name);

} // namespace scenes::look
