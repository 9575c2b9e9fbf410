#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

// A bonus's countdown indicator; its own canvas group shows it while the bonus lasts.
class TimerBonus : public eng::Behaviour<TimerBonus> {
public:
    eng::Ref<eng::Image> timer;  // time left as its fill, 1 full
    float speedTime = 0.01f;     // fill taken per step
    bool timerOver = false;      // set only while the end of this countdown is handled

    static constexpr double kStepSeconds = 0.1;

    // Starts the countdown from full, dropping one already running.
    void starttimer();
    bool running() const { return running_ != 0; }

private:
    eng::Routine startTime();
    void setShown(bool shown);

    eng::RoutineId running_ = 0;
};
