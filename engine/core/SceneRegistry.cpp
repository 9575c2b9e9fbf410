/*
 * Keeps scenes in a flat list searched front to back, with the index as the unique key.
 */
#include "engine/core/SceneRegistry.h"

namespace eng {

void SceneRegistry::add(int index, std::string name, std::function<void(World&)> build) {
    for (auto& s : scenes_)
        if (s.index == index) {
            // Re-adding an index overwrites that scene in its slot, so the list order holds.
            s = {index, std::move(name), std::move(build)};
            return;
        }
    scenes_.push_back({index, std::move(name), std::move(build)});
}

const SceneInfo* SceneRegistry::byIndex(int index) const {
    for (auto& s : scenes_)
        if (s.index == index) return &s;
    return nullptr;
}

const SceneInfo* SceneRegistry::byName(std::string_view name) const {
    // Names are not required to be unique; the earliest entry wins.
    for (auto& s : scenes_)
        if (s.name == name) return &s;
    return nullptr;
}

} // namespace eng
