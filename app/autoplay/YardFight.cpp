#include "app/autoplay/YardFight.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace autoplay {
namespace {

constexpr const char* kProwler = "pelko(Clone)";
constexpr const char* kHitMark = "body/head/cream";
constexpr float kChest = 1.0f;
// A pie leaves at about 40 m/s and falls on its way: aimed higher the farther he is, and
// thrown only once he is near enough for it to reach him still at chest height.
constexpr float kPieSpeed = 40.0f;
constexpr float kGravity = 9.81f;
constexpr float kThrowWithin = 22.0f;
constexpr float kHalfFov = 30.0f;  // degrees, of the frame's height
// Of the turn still needed, the share made in one frame, and the most degrees per frame (a
// finger's pixel turns the view about a degree).
constexpr float kGain = 0.4f;
constexpr float kMostPerFrame = 12.0f;
constexpr float kHalfBody = 0.3f;  // metres either side of his middle that still hit
constexpr double kThrowSpacing = 0.25;  // seconds; the launcher's own rate is the real limit
constexpr float kScanStep = 5.0f;       // pixels a frame while nobody is in view
constexpr float kThumbReach = 250.0f;
constexpr float kDeg = 57.29578f;
constexpr float kPitchSign = 1.0f;

} // namespace

bool YardFight::out() { return s_.shown("fireButton"); }

void YardFight::look(float dx, float dy) {
    // Far from where it went down the thumb is lifted and put down again.
    if (s_.holding() && (std::fabs(travel_.x) > kThumbReach || std::fabs(travel_.y) > kThumbReach)) {
        s_.release();
        return;
    }
    if (!s_.holding()) {
        travel_ = {};
        if (!s_.press("touchField")) s_.frame();
        return;
    }
    travel_ = {travel_.x + dx, travel_.y + dy};
    s_.drag(dx, dy);
}

bool YardFight::aimAndThrow() {
    // Farther off, the aim goes up by as much as a pie falls on its way there.
    std::vector<Screen::Sighting> seen;
    for (const Screen::Sighting& x : s_.sightings(kProwler, kChest))
        if (!s_.shownOn(x.figure, kHitMark)) seen.push_back(x);
    if (seen.empty()) return false;
    const Screen::Sighting& near = *std::min_element(
        seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    const float flight = near.distance / kPieSpeed;
    const float drop = 0.5f * kGravity * flight * flight;
    const auto aimed = s_.sightings(kProwler, kChest + drop);
    eng::Vec2 at = near.at;
    for (const Screen::Sighting& x : aimed)
        if (x.figure == near.figure) at = x.at;
    if (near.distance < kThrowWithin && s_.now() - lastThrowAt_ > kThrowSpacing && onTarget(at, near.distance)) {
        lastThrowAt_ = s_.now();
        return s_.tap("fireButton");
    }
    steer(at, near.distance);
    return true;
}

bool YardFight::onTarget(eng::Vec2 at, float distance) {
    const Turn t = turnTo(at);
    const float sights = std::atan2(kHalfBody, std::max(distance, 1.0f)) * kDeg;
    return std::fabs(t.yaw) < sights && std::fabs(t.pitch) < sights;
}

YardFight::Turn YardFight::turnTo(eng::Vec2 at) {
    const eng::Vec2 frame = s_.size();
    const float focal = frame.y * 0.5f / std::tan(kHalfFov / kDeg);
    return {std::atan2(at.x - frame.x * 0.5f, focal) * kDeg, std::atan2(at.y - frame.y * 0.5f, focal) * kDeg};
}

bool YardFight::steer(eng::Vec2 at, float distance) {
    const bool there = onTarget(at, distance);
    const Turn t = turnTo(at);
    auto step = [](float e) { return std::clamp(e * kGain, -kMostPerFrame, kMostPerFrame); };
    look(step(t.yaw), kPitchSign * step(t.pitch));
    return there;
}

void YardFight::scan() { look(kScanStep * static_cast<float>(scanSign_), 0.0f); }

void YardFight::fight() {
    // The hour's advert can come up out here too, over the controls.
    for (const char* name : {"closeAdvert", "buttonExit"})
        if (s_.shown(name)) {
            if (s_.holding()) s_.release();
            if (!s_.tap(name)) s_.frame();
            return;
        }
    if (aimAndThrow()) return;
    scan();
}

} // namespace autoplay
