#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// A scripted appearance: attackers placed in the scene and hidden show one after another,
// each with a burst.
class PelkoKTspawner : public eng::Behaviour<PelkoKTspawner> {
public:
    std::vector<eng::Ref<eng::GameObject>> pelkos;  // hidden attackers, in order of appearance
    eng::Ref<eng::GameObject> vzryv;                // the appearance effect
    float timer = 0.0f;                             // seconds before each appearance

    void Start() override;

    // The next entry to show.
    std::int32_t next() const { return x; }

private:
    eng::Routine spawnn();

    std::int32_t x = 0;
};
