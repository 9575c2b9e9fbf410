#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"

// Shows one of several death objects; the first-person fights use it for their death screens.
class randomDeath : public eng::Manager<randomDeath> {
public:
    std::vector<eng::Ref<eng::GameObject>> death;

    void deathStart();
    void deathStartVexo();
};
