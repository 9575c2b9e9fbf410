#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Swallows view turns while a turn is still animating.
class lookTimer : public eng::Behaviour<lookTimer> {
public:
    static lookTimer* instance;

    bool CameraMove = false;

    void startTimer();

    void Awake() override;
    void OnDestroy() override;

private:
    eng::Routine doorTimer();
};
