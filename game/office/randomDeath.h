#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Shows one of several death objects; the first-person fights use it for their death screens.
class randomDeath : public eng::Behaviour<randomDeath> {
public:
    static randomDeath* instance;

    std::vector<eng::Ref<eng::GameObject>> death;

    void deathStart();
    void deathStartVexo();

    void Awake() override;
    void OnDestroy() override;
};
