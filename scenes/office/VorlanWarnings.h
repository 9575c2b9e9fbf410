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
// (the steps stop, he breathes) from that door's side. It only listens to the desk. While he
// is heard near, the music box's melody and the telephone call sink under him.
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
    // What would drown him (the call; the music box's melody is found through the box), and
    // how far and how long they sink: a near step's length, or the whole of his arrival.
    std::vector<eng::Ref<eng::AudioSource>> masks;
    float maskedLevel = 0.15f;
    float maskSink = 0.03f;  // seconds to sink: at once, under his first step
    float maskRise = 0.6f;   // and to come back, unnoticed
    float stepMaskSeconds = 1.0f;
    float arrivalMaskSeconds = 5.0f;

    // How loud a step into this room is, with `rooms` camera rooms before the doors.
    float stepVolume(int room, int rooms) const;

    void Update() override;

private:
    void listen();
    void maskFor(float seconds);
    void fadeMasks(float dt);

    bool watching_ = false;
    int last_ = 0;
    // The masks' own volumes, kept while they are lowered.
    std::vector<std::pair<eng::Ref<eng::AudioSource>, float>> lowered_;
    float maskLeft_ = 0;
    float level_ = 1;
};

} // namespace scenes::office
