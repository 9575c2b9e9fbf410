#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A zone that reveals objects for good once the player's body walks in.
class otcr : public eng::Behaviour<otcr> {
public:
    std::vector<eng::Ref<eng::GameObject>> obj;

    void OnTriggerEnter(eng::Collider* other) override;
};
