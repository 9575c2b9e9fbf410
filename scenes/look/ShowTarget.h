#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace scenes::look {

// Shows another object when told (an animation event, a tap), for a reveal that only
// needs the object to appear.
class ShowTarget : public eng::Behaviour<ShowTarget> {
public:
    eng::Ref<eng::GameObject> target;

    void show();
};

} // namespace scenes::look
