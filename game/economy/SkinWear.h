#pragma once
// What both skin appliers do: dress a model in the stored skin of their set.
#include <memory>
#include <string_view>
#include <vector>

namespace eng {
class Component;
class GameObject;
struct Texture;
} // namespace eng

namespace economy {

// Reads the set's key (not the shop's field) and puts that skin, or skin 0 for an index the
// list does not have, on every material of the model and its parts. Each part gets its own
// copy of its material first, so a template or another figure sharing it keeps its look.
void wearStoredSkin(const eng::Component& applier, std::string_view key, const std::vector<std::shared_ptr<eng::Texture>>& skins,
                    eng::GameObject* model);

} // namespace economy
