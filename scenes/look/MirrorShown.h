#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace scenes::look {

// Keeps a control shown exactly while another object shows: the pause control goes with the
// night's own overlay, so it is not offered over the death and win screens.
class MirrorShown : public eng::Behaviour<MirrorShown> {
public:
    eng::Ref<eng::GameObject> source;
    eng::Ref<eng::GameObject> target;

    void LateUpdate() override;
};

} // namespace scenes::look
