#include "scenes/look/ClockHand.h"

#include <algorithm>

#include "game/office/EnergyGG.h"

namespace scenes::look {

float ClockHand::degrees(int am, float part) {
    const int hour = ((am % 12) + 12) % 12;
    return 30.0f * (static_cast<float>(hour) + std::clamp(part, 0.0f, 1.0f));
}

void ClockHand::LateUpdate() {
    EnergyGG* c = need(clock, "clock");
    eng::GameObject* h = need(hand, "hand");
    if (!c || !h) return;
    const float part = c->speed_am > 0.0f ? c->timer_am / c->speed_am : 0.0f;
    // The wall faces the chair, so clockwise as the guard sees it is a negative turn about z.
    h->transform.localRotation = eng::Quat::euler(0.0f, 0.0f, -degrees(c->am, part));
}

} // namespace scenes::look
