#include "scenes/menu/MenuPage.h"

namespace scenes::menu {

void MenuPage::open() {
    if (eng::GameObject* p = need(page, "page")) p->SetActive(true);
}

void MenuPage::close() {
    if (eng::GameObject* p = need(page, "page")) p->SetActive(false);
}

} // namespace scenes::menu
