#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Picks the ending by the deaths since the last New game.
class ENDcheker : public eng::Behaviour<ENDcheker> {
public:
    int deathCount = 0;
    eng::Ref<eng::GameObject> happyEnd;
    eng::Ref<eng::GameObject> BADEnd;

    // More deaths than this give the bad ending.
    static constexpr int kMaxDeathsForHappyEnd = 12;

    void Start() override;
};
