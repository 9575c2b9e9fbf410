#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

class RoomControls;

namespace scenes::look {

// The doorways are dark: whoever stands in one is drawn only while its lamp is lit, his eyes
// alone show in the dark, and a shut door hides him wholly (his stoop would put his head
// through the panel).
class DoorwayLight : public eng::Behaviour<DoorwayLight> {
public:
    eng::Ref<RoomControls> controls;
    eng::Ref<eng::GameObject> figure;
    bool right = false;  // which doorway: the right one, else the left

    void Start() override;
    void LateUpdate() override;

private:
    std::vector<eng::Ref<eng::MeshRenderer>> body_;
    std::vector<eng::Ref<eng::MeshRenderer>> eyes_;
};

} // namespace scenes::look
