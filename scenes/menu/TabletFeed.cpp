#include "scenes/menu/TabletFeed.h"

#include "engine/render/Camera.h"

namespace scenes::menu {

void TabletFeed::OnEnable() {
    if (eng::Camera* c = feed) c->setEnabled(true);
}

void TabletFeed::OnDisable() {
    if (eng::Camera* c = feed) c->setEnabled(false);
}

} // namespace scenes::menu
