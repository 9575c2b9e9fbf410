/*
 * Hides the covered objects when enabled and, when disabled, shows again only those it hid, so
 * anything already hidden stays so.
 */
#include "scenes/menu/TabletCover.h"

namespace scenes::menu {

void TabletCover::OnEnable() {
    hidden_.clear();
    for (eng::GameObject* o : covered)
        if (o && o->activeSelf()) {
            o->SetActive(false);
            hidden_.push_back(o);
        }
}

void TabletCover::OnDisable() {
    for (eng::GameObject* o : hidden_)
        if (o) o->SetActive(true);
    hidden_.clear();
}

} // namespace scenes::menu
