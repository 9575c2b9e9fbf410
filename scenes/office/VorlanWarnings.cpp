/*
 * Watches the desk's room number each frame and, when it changes, plays a step or an arrival
 * sound. Near steps and arrivals also push down the volume of the masking sources, which sink,
 * hold while the countdown runs and then climb back to their own levels. Update listens before it
 * fades, so a sound starts lowering the others in the same frame.
 */
#include "scenes/office/VorlanWarnings.h"

#include <algorithm>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/office/CCTV.h"
#include "game/threats/TimerShkatulka.h"

namespace scenes::office {

float VorlanWarnings::stepVolume(int room, int rooms) const {
    // With 6 rooms and nearRooms at 2, firstNear is 4: room 0 gives farStep, room 1 about 0.27,
    // room 3 farthestNear, and rooms 4 and 5 nearStep. A single far room would make the lerp
    // divide by zero, hence the plain farStep case.
    const int firstNear = std::max(0, rooms - nearRooms);
    if (room >= firstNear) return nearStep;
    // Far rooms grow a little louder as he comes on, so the player hears him nearing.
    return firstNear <= 1 ? farStep
                          : eng::lerp(farStep, farthestNear, static_cast<float>(room) / static_cast<float>(firstNear - 1));
}

void VorlanWarnings::maskFor(float seconds) {
    maskLeft_ = std::max(maskLeft_, seconds);
    // Volumes already lowered must not be read again as the sources' own, so a repeat call can
    // only extend the countdown.
    if (!lowered_.empty()) return;
    std::vector<eng::AudioSource*> all;
    for (auto& m : masks)
        if (eng::AudioSource* s = m) all.push_back(s);
    if (TimerShkatulka* box = TimerShkatulka::instance)
        if (eng::AudioSource* s = box->aud) all.push_back(s);
    for (eng::AudioSource* s : all) lowered_.emplace_back(s, s->volume);
}

void VorlanWarnings::fadeMasks(float dt) {
    if (lowered_.empty()) return;
    maskLeft_ = std::max(0.0f, maskLeft_ - dt);
    const float target = maskLeft_ > 0 ? maskedLevel : 1.0f;
    const float span = 1.0f - maskedLevel;
    if (level_ < target)
        level_ = std::min(target, level_ + span / std::max(maskRise, 1e-3f) * dt);
    else
        level_ = std::max(target, level_ - span / std::max(maskSink, 1e-3f) * dt);
    for (auto& [source, own] : lowered_)
        if (eng::AudioSource* s = source) s->volume = own * level_;
    // Back in full: their volumes are their own again.
    if (level_ >= 1.0f) lowered_.clear();
}

void VorlanWarnings::Update() {
    listen();
    fadeMasks(eng::Time::deltaTime());
}

void VorlanWarnings::listen() {
    const CCTV* d = need(desk, "desk");
    if (!d) return;
    // Before his first step in, the position is only the scene's starting value.
    if (!d->go) {
        // Forgetting the watch makes the next reading count as a move, even into the same room.
        watching_ = false;
        return;
    }
    const int room = d->vorlanPosition;
    const bool moved = !watching_ || room != last_;
    watching_ = true;
    last_ = room;
    if (!moved) return;

    const int rooms = static_cast<int>(d->cameras.size());
    if (room >= rooms) {
        const auto side = static_cast<std::size_t>(d->vorlanDoorIndex);
        eng::AudioSource* door = side < doors.size() ? doors[side].get() : nullptr;
        if (need(door, "doors " + std::to_string(d->vorlanDoorIndex)) && arrivalClip) {
            door->PlayOneShot(arrivalClip);
            maskFor(arrivalMaskSeconds);
        }
    } else if (eng::AudioSource* s = need(steps, "steps"); s && stepClip) {
        s->PlayOneShot(stepClip, stepVolume(room, rooms));
        if (room >= rooms - nearRooms) maskFor(stepMaskSeconds);
    }
}

} // namespace scenes::office
