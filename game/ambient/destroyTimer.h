#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Removes a thrown copy: it stops colliding a moment after it appears, so it cannot knock
// the next throw aside, and is gone `destTime` seconds later.
class destroyTimer : public eng::Behaviour<destroyTimer> {
public:
    // Long enough for the throw to clear the launch point.
    static constexpr double kColliderLife = 0.2;

    float destTime = 0.0f;

    void Start() override;

private:
    eng::Routine destroyLater();
};
