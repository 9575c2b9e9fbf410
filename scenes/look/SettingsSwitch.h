#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace scenes::look {

// Opens and closes an in-scene settings panel from its gear and back buttons.
class SettingsSwitch : public eng::Behaviour<SettingsSwitch> {
public:
    eng::Ref<eng::GameObject> panel;

    void openSettings();
    void closeSettings();
};

} // namespace scenes::look
