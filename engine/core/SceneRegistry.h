/*
 * Maps a build index or a name to the function that fills a World with that scene.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

struct SceneInfo {
    int index = -1;
    std::string name;
    std::function<void(World&)> build;
};

// Scenes by build index and by name.
class SceneRegistry {
public:
    void add(int index, std::string name, std::function<void(World&)> build);
    // Null when unknown. The pointer aims into the list, so a later add may invalidate it.
    const SceneInfo* byIndex(int index) const;
    const SceneInfo* byName(std::string_view name) const;
    const std::vector<SceneInfo>& all() const { return scenes_; }

private:
    std::vector<SceneInfo> scenes_;
};

} // namespace eng
