#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// A part of the target, normalised: 0..1 from its bottom-left corner.
struct Viewport {
    float x = 0.0f, y = 0.0f, w = 1.0f, h = 1.0f;
};

// A viewport in whole pixels of one target.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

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
    // Where on the target its picture goes; the picture is the whole view, not a crop.
    Viewport viewport;

    // The viewport on a target of this size, inside it and at least a pixel each way; a
    // viewport partly off the target keeps the part that is on it.
    PixelRect pixelRect(int targetWidth, int targetHeight) const;
    bool wholeTarget() const;

    Mat4 view() const;
    Mat4 projection(float aspect) const;
    // Screen pixels, origin bottom-left, through the camera's viewport.
    Ray ScreenPointToRay(Vec2 screen) const;
    // Screen pixels through the viewport; z is the distance in front of the camera (negative: behind).
    Vec3 WorldToScreenPoint(Vec3 world) const;

    // The enabled camera tagged "MainCamera", else the first enabled camera with the lowest
    // depth; null when none is enabled.
    static Camera* main();

private:
    Viewport usableViewport() const;
};

} // namespace eng
