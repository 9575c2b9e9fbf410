/*
 * Plays by chance, one call at a time: a call carries on a drag under way, lets a frame pass, or
 * starts a new touch. The drag's finger, point and remaining frames stay in the members between
 * calls, which is why lift() must come before another player takes over.
 */
#include "app/autoplay/RandomTapper.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"

namespace autoplay {
namespace {

constexpr double kTouchChance = 1.0 / 6.0;  // per frame at 60 fps: about ten a second
constexpr int kLongestDrag = 40;

} // namespace

eng::Vec2 RandomTapper::somewhere() {
    std::uniform_real_distribution<float> x(0.0f, static_cast<float>(s_.world().screenWidth()));
    std::uniform_real_distribution<float> y(0.0f, static_cast<float>(s_.world().screenHeight()));
    return {x(rng_), y(rng_)};
}

bool RandomTapper::aimAtButton(eng::Vec2& at) {
    std::vector<eng::GameObject*> buttons;
    s_.world().forEachObject([&](eng::GameObject* o) {
        if (o->activeInHierarchy() && o->GetComponent<eng::Button>()) buttons.push_back(o);
    });
    if (buttons.empty()) return false;
    // Both ends of the range can be drawn, so on an empty list size() - 1 would wrap round; the
    // return above prevents that.
    eng::GameObject* pick = buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(rng_)];
    auto p = s_.world().pointer().screenPointOf(pick);
    if (!p) return false;
    at = *p;
    return true;
}

void RandomTapper::lift() {
    if (!dragFinger_) return;
    s_.up(dragFinger_, dragAt_);
    dragFinger_ = 0;
    s_.frame();
}

void RandomTapper::play() {
    if (dragFinger_) {
        // A drag drawn as 1 is lifted on the next call without moving; one of 40 moves 39 times
        // first.
        if (--dragFrames_ <= 0) {
            s_.up(dragFinger_, dragAt_);
            dragFinger_ = 0;
        } else {
            std::uniform_real_distribution<float> step(-40.0f, 40.0f);
            dragAt_ = dragAt_ + eng::Vec2{step(rng_), step(rng_)};
            s_.move(dragFinger_, dragAt_);
        }
        s_.frame();
        return;
    }
    if (std::uniform_real_distribution<double>(0.0, 1.0)(rng_) >= kTouchChance) {
        s_.frame();
        return;
    }
    const int kind = std::uniform_int_distribution<int>(0, 9)(rng_);
    eng::Vec2 at = somewhere();
    // Of the ten kinds, 0 to 5 aim at a button, 6 and 7 tap anywhere, 8 and 9 start a drag. When
    // no button can be aimed at, `at` keeps its random point and is tapped all the same.
    if (kind < 6) {
        aimAtButton(at);
        s_.tapAt(at);
    } else if (kind < 8) {
        s_.tapAt(at);
    } else {
        dragFinger_ = s_.newFinger();
        dragFrames_ = std::uniform_int_distribution<int>(1, kLongestDrag)(rng_);
        dragAt_ = at;
        s_.down(dragFinger_, at);
        s_.frame();
    }
}

} // namespace autoplay
