/*
 * Compares the tab pages with the previews each frame: the preview sharing an open page's index is
 * shown and turned, the others are hidden, and the set stands while any page is open.
 */
#include "scenes/menu/MenuShopStage.h"

#include "engine/core/Time.h"

namespace scenes::menu {

void MenuShopStage::LateUpdate() {
    bool any = false;
    for (std::size_t i = 0; i < previews.size(); ++i) {
        eng::GameObject* page = i < pages.size() ? pages[i].get() : nullptr;
        // An open tab's own flag stays on when the whole shop is hidden, so the parents must count
        // too.
        const bool open = page && page->activeInHierarchy();
        any = any || open;
        eng::GameObject* turntable = previews[i].get();
        if (!turntable) continue;
        if (turntable->activeSelf() != open) turntable->SetActive(open);
        if (open) turntable->transform.Rotate(eng::Vec3{0, 1, 0}, degreesPerSecond * eng::Time::deltaTime());
    }
    if (eng::GameObject* s = set.get(); s && s->activeSelf() != any) s->SetActive(any);
}

} // namespace scenes::menu
