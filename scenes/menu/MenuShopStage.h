#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace scenes::menu {

// The shop's preview corner in the corridor: it stands while the shop is open and turns the
// figure of the tab on show.
class MenuShopStage : public eng::Behaviour<MenuShopStage> {
public:
    std::vector<eng::Ref<eng::GameObject>> pages;     // the shop's tab pages
    std::vector<eng::Ref<eng::GameObject>> previews;  // the turntable of each page
    eng::Ref<eng::GameObject> set;                    // backdrop and light
    float degreesPerSecond = 40.0f;

    void LateUpdate() override;
};

} // namespace scenes::menu
