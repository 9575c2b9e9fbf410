#include "scenes/menu/MenuNotice.h"

#include "engine/core/World.h"
#include "scenes/kit/Labels.h"
#include "scenes/look/Palette.h"
#include "scenes/menu/SharedStoreNotice.h"

namespace scenes::menu {
namespace {

// Under the main column, left of the tablet on the desk, clear of every button.
constexpr kit::Place kWhere{{-560, -468}, {640, 110}};

} // namespace

void buildMenuNotice(eng::World& world, eng::GameObject* mainColumn) {
    eng::Text* line = kit::text(world, mainColumn, "sharedStoreNotice", kit::tr("menu.sharedStore"), kWhere, kit::kMinFontSize,
                                look::palette::kTextDim);
    line->gameObject()->AddComponent<SharedStoreNotice>();
}

} // namespace scenes::menu
