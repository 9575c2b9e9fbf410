#pragma once
#include <array>
#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Keys.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Screen positions are pixels with the origin at the bottom-left, y up.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;  // since the last frame
};

// The frame's touches. Backends (window, script) report finger events at any time;
// beginFrame turns them into one phase per finger per frame.
class Input {
public:
    void fingerDown(int id, Vec2 pos);
    void fingerMove(int id, Vec2 pos);
    void fingerUp(int id, Vec2 pos);
    void fingerCancel(int id);
    void pressBack() { backQueued_ = true; }
    // The player came back to the app (focus regained, resumed from the background).
    void noteReturned() { returnQueued_ = true; }

    // Held keys change at once; what is held is read through keyHeld.
    void keyDown(Key k) { keys_[static_cast<int>(k)] = true; }
    void keyUp(Key k) { keys_[static_cast<int>(k)] = false; }
    bool keyHeld(Key k) const { return keys_[static_cast<int>(k)]; }
    void releaseKeys() { keys_ = {}; }

    void beginFrame();

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_.at(static_cast<std::size_t>(i)); }
    bool backPressed() const { return backThisFrame_; }
    bool returnedToApp() const { return returnThisFrame_; }
    bool isDown(int id) const;
    Vec2 mousePosition() const { return mouse_; }

    static Input& global();

private:
    struct Finger {
        int id = 0;
        Vec2 pos;
        Vec2 lastPos;
        bool down = false;
        bool reportedBegan = false;
        std::deque<int> pendingPhases;  // 0 down, 1 up, 2 cancel
    };
    Finger& finger(int id);

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    Vec2 mouse_;
    std::array<bool, static_cast<int>(Key::Count)> keys_{};
    bool backQueued_ = false;
    bool backThisFrame_ = false;
    bool returnQueued_ = false;
    bool returnThisFrame_ = false;
};

} // namespace eng
