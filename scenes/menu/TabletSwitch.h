#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CamManager;

namespace scenes::menu {

// A camera button of the menu's tablet: a tap switches to its view and sounds the switch
// (the tablet's switch takes the view and whether to sound, one more than a button passes).
class TabletSwitch : public eng::Behaviour<TabletSwitch> {
public:
    eng::Ref<CamManager> tablet;
    int index = 0;

    void ToggleCamera();
};

} // namespace scenes::menu
