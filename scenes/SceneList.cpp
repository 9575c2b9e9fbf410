#include "scenes/SceneList.h"

#include "engine/core/SceneRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/ending/EndingScene.h"
#include "scenes/menu/MenuScene.h"

namespace scenes {
namespace {

// Stand-in until the office builder is in: a canvas with the scene's title.
void buildOfficePlaceholder(eng::World& world, bool customNight) {
    eng::GameObject* canvas = world.create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::RectTransform>()->fill();
    eng::GameObject* label = world.create("title", canvas);
    label->AddComponent<eng::RectTransform>()->fill();
    label->AddComponent<eng::Text>()->text = customNight ? "Custom night" : "Office";
}

} // namespace

void registerAll(eng::SceneRegistry& registry) {
    registry.add(0, "Menu", [](eng::World& w) { buildMenu(w); });
    // A new story starts in the same office as the later nights for now.
    registry.add(1, "FirstNight", [](eng::World& w) { buildOfficePlaceholder(w, false); });
    registry.add(2, "Office", [](eng::World& w) { buildOfficePlaceholder(w, false); });
    registry.add(3, "CustomNight", [](eng::World& w) { buildOfficePlaceholder(w, true); });
    registry.add(4, "Ending", [](eng::World& w) { buildEnding(w); });
}

} // namespace scenes
