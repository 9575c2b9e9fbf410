#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A pick-up: the player's body walking into it takes its objects away for good.
class podbor : public eng::Behaviour<podbor> {
public:
    std::vector<eng::Ref<eng::GameObject>> obj;

    void OnTriggerEnter(eng::Collider* other) override;
};
