#pragma once
#include <string>

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::office {

// A death out in the yard: a prowler leaps at the guard's own view, arms up, mask on the lens,
// with a shriek and a red flash. It hangs from the yard camera (`view`), so it comes at him
// wherever he stands; variants 0, 1, 2 come from the left, straight ahead and the right. It
// starts hidden; showing it plays it from the start, calmer with reduced scares.
eng::GameObject* buildYardScreamer(eng::World& world, eng::GameObject* view, const std::string& name, int variant);

} // namespace scenes::office
