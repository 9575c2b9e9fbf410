#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

// A zone that switches the view to other cameras once the player's body walks in.
class otrcPodbCam : public eng::Behaviour<otrcPodbCam> {
public:
    std::vector<eng::Ref<eng::Camera>> otcrCam;   // switched on
    std::vector<eng::Ref<eng::Camera>> podbrCam;  // then switched off

    void OnTriggerEnter(eng::Collider* other) override;
};
