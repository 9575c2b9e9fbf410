/*
 * Turns finger, back and return reports that arrive at any moment into one set of answers per
 * frame. The finger calls store the position at once but queue their phase changes; beginFrame
 * takes at most one entry from each finger's queue and rebuilds the touch list. Touches read
 * before that call are still those of the previous frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

namespace {
enum Pending { kDown = 0, kUp = 1, kCancel = 2 };
}

// An unknown id adds an entry. The reference points into a vector, so it holds only until a later
// call adds another finger.
Input::Finger& Input::finger(int id) {
    for (auto& f : fingers_)
        if (f.id == id) return f;
    fingers_.push_back({});
    fingers_.back().id = id;
    return fingers_.back();
}

void Input::fingerDown(int id, Vec2 pos) {
    Finger& f = finger(id);
    f.pos = pos;
    f.pendingPhases.push_back(kDown);
    mouse_ = pos;
}

void Input::fingerMove(int id, Vec2 pos) {
    Finger& f = finger(id);
    f.pos = pos;
    mouse_ = pos;
}

void Input::fingerUp(int id, Vec2 pos) {
    Finger& f = finger(id);
    f.pos = pos;
    f.pendingPhases.push_back(kUp);
    mouse_ = pos;
}

void Input::fingerCancel(int id) { finger(id).pendingPhases.push_back(kCancel); }

bool Input::isDown(int id) const {
    for (auto& f : fingers_)
        if (f.id == id) return f.down;
    return false;
}

void Input::beginFrame() {
    touches_.clear();
    // Presses reported between two frames collapse into one, which stays readable until the next
    // beginFrame.
    backThisFrame_ = backQueued_;
    backQueued_ = false;
    returnThisFrame_ = returnQueued_;
    returnQueued_ = false;
    for (auto& f : fingers_) {
        // One change of state per finger per frame, so a quick tap is still seen going down.
        if (!f.pendingPhases.empty()) {
            int p = f.pendingPhases.front();
            if (p == kDown && f.down) {
                f.pendingPhases.pop_front();  // already down: treat as a move
            } else if ((p == kUp || p == kCancel) && !f.down) {
                f.pendingPhases.pop_front();  // nothing to lift
                continue;
            } else {
                f.pendingPhases.pop_front();
                Touch t;
                t.fingerId = f.id;
                t.position = f.pos;
                if (p == kDown) {
                    f.down = true;
                    t.phase = TouchPhase::Began;
                } else {
                    f.down = false;
                    t.phase = p == kUp ? TouchPhase::Ended : TouchPhase::Canceled;
                    t.deltaPosition = f.pos - f.lastPos;
                }
                // Began leaves the delta at zero; storing the position here makes the next delta
                // start from this point.
                f.lastPos = f.pos;
                touches_.push_back(t);
                continue;
            }
        }
        if (!f.down) continue;
        Touch t;
        t.fingerId = f.id;
        t.position = f.pos;
        t.deltaPosition = f.pos - f.lastPos;
        t.phase = (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
        f.lastPos = f.pos;
        touches_.push_back(t);
    }
    // A finger down and up within one frame has an entry left after Began, so it stays for Ended
    // next frame and goes then.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [](const Finger& f) { return !f.down && f.pendingPhases.empty(); }),
                   fingers_.end());
}

Input& Input::global() { return World::current().input(); }

} // namespace eng
