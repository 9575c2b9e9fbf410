#pragma once
// A view of the menu's tablet: its room's camera runs only while the view is on screen, so
// the room is drawn live on the tablet and costs nothing while it is put down. The camera
// draws into the view's own rectangle, so the small picture is the whole room as that camera
// sees it rather than a crop of a full-screen one.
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
    // After the layout of the frame, so a resized window moves the picture with the view.
    void LateUpdate() override;

private:
    void fitFeed();
};

} // namespace scenes::menu
