#include "scenes/menu/MenuPage.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace scenes::menu {

void MenuPage::Update() {
    if (!world().input().backPressed()) return;
    const eng::GameObject* p = page;
    const eng::GameObject* top = over;
    // The page on top takes the key first; it goes later in the frame, so this one sees it open.
    if (p && p->activeSelf() && !(top && top->activeSelf())) close();
}

void MenuPage::open() {
    if (eng::GameObject* p = need(page, "page")) p->SetActive(true);
}

void MenuPage::close() {
    if (eng::GameObject* p = need(page, "page")) p->SetActive(false);
}

} // namespace scenes::menu
