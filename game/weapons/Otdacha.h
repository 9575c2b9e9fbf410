#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// The recoil: each shot kicks the view up and brings it back a moment later.
class Otdacha : public eng::Behaviour<Otdacha> {
public:
    static constexpr double kKickTime = 0.1;

    float force1 = 0.0f;  // the angle of the last kick, in degrees

    void otdacha(float force, int anim);

    // A kick whose return was cut short by hiding is returned at once, so the view is
    // level again when the player comes back.
    void OnDisable() override;

    int pendingKicks() const { return pending_; }

private:
    eng::Routine animstop();
    int pending_ = 0;
};
