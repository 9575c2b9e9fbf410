#pragma once
// The raised tablet's screen is a window onto its room's camera, and the menu's own
// controls would show through it: they step aside while it is up and come back after.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace scenes::menu {

class TabletCover : public eng::Behaviour<TabletCover> {
public:
    std::vector<eng::Ref<eng::GameObject>> covered;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<eng::Ref<eng::GameObject>> hidden_;  // only those that were shown come back
};

} // namespace scenes::menu
