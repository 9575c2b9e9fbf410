#pragma once
// A view of the menu's tablet: its room's camera runs only while the view is on screen, so
// the room is drawn live on the tablet and costs nothing while it is put down.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Camera;
}

namespace scenes::menu {

class TabletFeed : public eng::Behaviour<TabletFeed> {
public:
    eng::Ref<eng::Camera> feed;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace scenes::menu
