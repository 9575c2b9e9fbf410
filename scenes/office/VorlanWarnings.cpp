#include "scenes/office/VorlanWarnings.h"

#include <algorithm>
#include <string>

#include "engine/core/Math.h"
#include "game/office/CCTV.h"

namespace scenes::office {

float VorlanWarnings::stepVolume(int room, int rooms) const {
    const int firstNear = std::max(0, rooms - nearRooms);
    if (room >= firstNear) return nearStep;
    // Far rooms grow a little louder as he comes on, so the player hears him nearing.
    return firstNear <= 1 ? farStep
                          : eng::lerp(farStep, farthestNear, static_cast<float>(room) / static_cast<float>(firstNear - 1));
}

void VorlanWarnings::Update() {
    const CCTV* d = need(desk, "desk");
    if (!d) return;
    // Before his first step in, the position is only the scene's starting value.
    if (!d->go) {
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
        if (need(door, "doors " + std::to_string(d->vorlanDoorIndex)) && arrivalClip) door->PlayOneShot(arrivalClip);
    } else if (eng::AudioSource* s = need(steps, "steps"); s && stepClip) {
        s->PlayOneShot(stepClip, stepVolume(room, rooms));
    }
}

} // namespace scenes::office
