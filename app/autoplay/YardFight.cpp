#include "app/autoplay/YardFight.h"

#include <algorithm>
#include <cmath>

namespace autoplay {
namespace {

constexpr const char* kProwler = "pelko(Clone)";
constexpr const char* kHitMark = "body/head/cream";
constexpr float kChest = 1.2f;  // a pie dips on its way: aimed a little high
// Of the finger's travel: the share of the error closed in one frame, and the most per frame.
constexpr float kGain = 0.35f;
constexpr float kMostPerFrame = 60.0f;
constexpr float kInSights = 0.03f;     // of the frame's height, from the middle
constexpr double kThrowSpacing = 0.25;  // seconds; the launcher's own rate is the real limit
constexpr float kScanStep = 40.0f;      // pixels a frame while nobody is in view
constexpr float kThumbReach = 250.0f;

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
    auto seen = s_.sightings(kProwler, kChest);
    seen.erase(std::remove_if(seen.begin(), seen.end(), [&](const Screen::Sighting& x) { return s_.shownOn(x.figure, kHitMark); }),
               seen.end());
    if (seen.empty()) return false;
    const auto& near = *std::min_element(seen.begin(), seen.end(),
                                         [](const auto& a, const auto& b) { return a.distance < b.distance; });
    const eng::Vec2 frame = s_.size();
    const eng::Vec2 off{near.at.x - frame.x * 0.5f, near.at.y - frame.y * 0.5f};
    const float tolerance = kInSights * frame.y + 200.0f / std::max(near.distance, 1.0f);
    if (std::fabs(off.x) < tolerance && std::fabs(off.y) < tolerance && s_.now() - lastThrowAt_ > kThrowSpacing) {
        lastThrowAt_ = s_.now();
        return s_.tap("fireButton");
    }
    auto step = [](float e) { return std::clamp(e * kGain, -kMostPerFrame, kMostPerFrame); };
    // Screen y grows upwards while a finger dragged up looks up: the same sign for both.
    look(step(off.x), step(off.y));
    return true;
}

void YardFight::fight() {
    if (s_.shown("buttonExit")) {
        if (s_.holding()) s_.release();
        if (!s_.tap("buttonExit")) s_.frame();
        return;
    }
    if (aimAndThrow()) return;
    look(kScanStep * static_cast<float>(scanSign_), 0.0f);
}

} // namespace autoplay
