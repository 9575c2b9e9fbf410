#include "scenes/SceneList.h"

#include "engine/core/SceneRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace scenes {
namespace {

// Stand-in until the real scenes are built: a canvas with the scene's title.
void buildTitled(eng::World& world, const char* title) {
    eng::GameObject* canvas = world.create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::RectTransform>()->fill();
    eng::GameObject* label = world.create("title", canvas);
    label->AddComponent<eng::RectTransform>()->fill();
    label->AddComponent<eng::Text>()->text = title;
}

} // namespace

void registerAll(eng::SceneRegistry& registry) {
    registry.add(0, "Menu", [](eng::World& w) { buildTitled(w, "Night Office"); });
    registry.add(1, "FirstNight", [](eng::World& w) { buildTitled(w, "Office"); });
    registry.add(2, "Office", [](eng::World& w) { buildTitled(w, "Office"); });
    registry.add(3, "CustomNight", [](eng::World& w) { buildTitled(w, "Custom night"); });
    registry.add(4, "Ending", [](eng::World& w) { buildTitled(w, "The end"); });
}

} // namespace scenes
