#pragma once

namespace eng {
class SceneRegistry;
}

namespace scenes {

// Every scene of the build, by build index and name.
void registerAll(eng::SceneRegistry& registry);

} // namespace scenes
