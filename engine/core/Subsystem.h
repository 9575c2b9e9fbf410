#pragma once

namespace eng {

class World;

// An engine service that takes part in the frame (physics, navigation, rendering, sound).
class Subsystem {
public:
    virtual ~Subsystem() = default;
    // One fixed step, after every FixedUpdate; deliver contact events here.
    virtual void fixedStep(World& /*world*/, float /*dt*/) {}
    // After every Update, before the sequences resume.
    virtual void afterUpdate(World& /*world*/, float /*dt*/) {}
    // After LateUpdate: drawing and sound.
    virtual void lateFrame(World& /*world*/) {}
    // A new scene has been built and woken.
    virtual void sceneBuilt(World& /*world*/) {}
    // The old scene's objects are about to go.
    virtual void sceneUnloading(World& /*world*/) {}
};

} // namespace eng
