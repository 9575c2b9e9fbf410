/*
 * Replaces the yaw the animator wrote with an eased one and keeps the pitch read from that same
 * pose. A changed target restarts the ease from the yaw now shown, so a turn can be redirected
 * midway without a jump.
 */
#include "scenes/look/TurnEase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace scenes::look {
namespace {

constexpr float kDegrees = 57.2957795f;

// Into (-180, 180].
float wrap(float deg) {
    deg = std::fmod(deg, 360.0f);
    if (deg > 180.0f) deg -= 360.0f;
    if (deg <= -180.0f) deg += 360.0f;
    return deg;
}

float yawOf(eng::Vec3 f) { return std::atan2(f.x, f.z) * kDegrees; }
// Rounding can push f.y just past 1, where asin would give NaN.
float pitchOf(eng::Vec3 f) { return std::asin(std::clamp(-f.y, -1.0f, 1.0f)) * kDegrees; }

} // namespace

void TurnEase::Start() {
    const RoomControls* c = controls;
    shown_ = from_ = to_ = c ? 90.0f * static_cast<float>(c->camPos) : yawOf(transform().forward());
    // Counts the ease as finished, so the first view does not swing in.
    elapsed_ = seconds;
}

void TurnEase::LateUpdate() {
    const eng::Vec3 f = transform().forward();
    const RoomControls* c = controls;
    const float target = c ? 90.0f * static_cast<float>(c->camPos) : yawOf(f);
    if (std::fabs(wrap(target - to_)) > 0.01f) {
        from_ = shown_;
        to_ = target;
        elapsed_ = 0.0f;
    }
    elapsed_ = std::min(seconds, elapsed_ + eng::Time::deltaTime());
    const float u = seconds > 0.0f ? elapsed_ / seconds : 1.0f;
    const float eased = u * u * (3.0f - 2.0f * u);
    // From 270 to 0, wrap(-270) is 90, so the view goes on to 360.
    shown_ = from_ + wrap(to_ - from_) * eased;
    transform().localRotation = eng::Quat::euler(pitchOf(f), shown_, 0.0f);
}

} // namespace scenes::look
