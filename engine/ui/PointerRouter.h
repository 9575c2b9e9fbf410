#pragma once
#include <optional>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvent.h"

namespace eng {

class World;
class GameObject;
class Component;
class Camera;

// Sends the frame's touches to UI elements and tappable 3D objects. Lives in the engine
// core so headless runs route exactly as the window does.
class PointerRouter {
public:
    explicit PointerRouter(World& world) : world_(world) {}

    // Phase 1 of the frame, after Input::beginFrame.
    void route();

    // What a press at this point would reach: the object whose components receive it.
    GameObject* hit(Vec2 screen) const;
    // The topmost UI element taking hits at the point (before looking for a receiver).
    GameObject* uiHit(Vec2 screen) const;
    GameObject* worldHit(Vec2 screen, Camera** camera = nullptr) const;

    // Where a finger should go to touch the object: its rectangle's centre, or its
    // bounds' centre seen from the enabled camera.
    std::optional<Vec2> screenPointOf(const GameObject* object) const;

    // A canvas group above blocks interaction (alpha does not matter here).
    static bool groupsAllowInteraction(const GameObject* object);

    void forget();  // scene change: held presses are dropped

private:
    struct Press {
        Ref<GameObject> target;  // receiver
        Vec2 pressPosition;
        Vec2 lastPosition;
        Camera* camera = nullptr;
    };
    void dispatch(GameObject* target, void (Component::*hook)(const PointerEvent&), const PointerEvent& e) const;
    GameObject* receiverFor(GameObject* hitObject) const;

    World& world_;
    std::unordered_map<int, Press> presses_;
};

} // namespace eng
