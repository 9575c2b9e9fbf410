#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CCTV;

namespace scenes::office {

// What a careful player hears of the Vorlan: every step he takes between the rooms, faint
// from the far rooms and loud from the rooms next to the office, and his arrival at a door
// (the steps stop, he breathes) from that door's side. It only listens to the desk.
class VorlanWarnings : public eng::Behaviour<VorlanWarnings> {
public:
    eng::Ref<CCTV> desk;
    eng::Ref<eng::AudioSource> steps;               // heard on the monitor too
    std::vector<eng::Ref<eng::AudioSource>> doors;  // left, right: as the desk numbers them
    std::shared_ptr<const eng::AudioClip> stepClip;
    std::shared_ptr<const eng::AudioClip> arrivalClip;
    float farStep = 0.2f;       // the street entrance
    float farthestNear = 0.4f;  // the last far room before the near ones
    float nearStep = 0.9f;
    int nearRooms = 2;  // counted back from the doors

    // How loud a step into this room is, with `rooms` camera rooms before the doors.
    float stepVolume(int room, int rooms) const;

    void Update() override;

private:
    bool watching_ = false;
    int last_ = 0;
};

} // namespace scenes::office
