#pragma once
#include "engine/core/Manager.h"
#include "engine/core/Routine.h"

// Swallows view turns while a turn is still animating.
class lookTimer : public eng::Manager<lookTimer> {
public:
    bool CameraMove = false;

    void startTimer();

private:
    eng::Routine doorTimer();
};
