#include "scenes/kit/Language.h"

#include "engine/core/World.h"
#include "game/localization/LanguageTables.h"
#include "game/localization/Localization.h"

namespace scenes::kit {

void localization(eng::World& world) {
    eng::GameObject* o = world.create("Localization");
    // It wakes with its tables, also when made outside a scene load.
    o->SetActive(false);
    auto* keeper = o->AddComponent<Localization>();
    const LanguageTables& tables = builtInTables();
    keeper->englishTexts = tables.english;
    keeper->russianTexts = tables.russian;
    o->SetActive(true);
}

} // namespace scenes::kit
