#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Enabled cameras draw in order of depth; the UI is drawn over all of them.
class Camera : public Behaviour<Camera> {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.05f;
    float farClip = 200.0f;
    Color clearColor = Color::black();
    bool clearColorBuffer = true;
    float depth = 0.0f;
    // Its picture is a security monitor's: the film look adds scanlines to it.
    bool monitorPicture = false;

    Mat4 view() const;
    Mat4 projection(float aspect) const;
    Ray ScreenPointToRay(Vec2 screen) const;  // pixels, origin bottom-left
    // Pixels; z is the distance in front of the camera (negative: behind).
    Vec3 WorldToScreenPoint(Vec3 world) const;

    // The enabled camera tagged "MainCamera", else the first enabled camera with the lowest
    // depth; null when none is enabled.
    static Camera* main();
};

} // namespace eng
