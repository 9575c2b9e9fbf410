/*
 * Maps between world space, screen pixels and this camera's share of a target, and picks the main
 * camera. Both point conversions take their rectangle from pixelRect, which rests on
 * usableViewport, so a bad viewport falls back the same way in each. Within the view they are
 * inverse to each other, and both take the screen size from the current World.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace eng {

Mat4 Camera::view() const {
    // The game looks along +z; GL's eye space looks along -z.
    Mat4 world = Mat4::trs(transform().position(), transform().rotation(), Vec3::one());
    // Negating z after the inverse turns a point 5 ahead (z = 5) into GL's -5. The unit scale
    // above keeps the object's own scale out of the view.
    Mat4 flip = Mat4::trs({}, {}, {1, 1, -1});
    return flip * world.inverse();
}

Mat4 Camera::projection(float aspect) const { return Mat4::perspective(fieldOfView, aspect, nearClip, farClip); }

PixelRect Camera::pixelRect(int targetWidth, int targetHeight) const {
    const float W = static_cast<float>(std::max(1, targetWidth)), H = static_cast<float>(std::max(1, targetHeight));
    auto edge = [](float v, float size) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * size)); };
    const Viewport use = usableViewport();
    // Edges are rounded, not sizes, so neighbours meet without a gap: on 101 pixels two halves
    // become 0..51 and 51..101.
    int x0 = edge(use.x, W), y0 = edge(use.y, H), x1 = edge(use.x + use.w, W), y1 = edge(use.y + use.h, H);
    // A viewport starting at or past the far edge is pulled back to the last pixel, so its
    // one-pixel minimum stays inside the target.
    x0 = std::min(x0, static_cast<int>(W) - 1);
    y0 = std::min(y0, static_cast<int>(H) - 1);
    return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

// A bad viewport (not a number, empty or reversed) is the whole target.
Viewport Camera::usableViewport() const {
    const Viewport& v = viewport;
    const bool sane = std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.w) && std::isfinite(v.h) && v.w > 0 && v.h > 0;
    return sane ? v : Viewport{};
}

bool Camera::wholeTarget() const {
    const Viewport v = usableViewport();
    return v.x <= 0.0f && v.y <= 0.0f && v.x + v.w >= 1.0f && v.y + v.h >= 1.0f;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const World& w = World::current();
    const PixelRect px = pixelRect(w.screenWidth(), w.screenHeight());
    const float W = static_cast<float>(px.w), H = static_cast<float>(px.h);
    const float nx = 2.0f * (screen.x - static_cast<float>(px.x)) / W - 1.0f, ny = 2.0f * (screen.y - static_cast<float>(px.y)) / H - 1.0f;
    float t = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    Vec3 local{nx * t * (W / H), ny * t, 1.0f};
    return {transform().position(), (transform().rotation() * local).normalized()};
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const {
    const World& w = World::current();
    const PixelRect px = pixelRect(w.screenWidth(), w.screenHeight());
    const float W = static_cast<float>(px.w), H = static_cast<float>(px.h);
    Vec3 local = transform().rotation().inverse() * (p - transform().position());
    // At the camera's plane the division would blow up, and behind it the point would be mirrored,
    // so x and y are 0 here; check z before using them.
    if (local.z <= 1e-6f) return {0, 0, local.z};
    float t = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    float nx = local.x / (local.z * t * (W / H)), ny = local.y / (local.z * t);
    return {static_cast<float>(px.x) + (nx + 1.0f) * 0.5f * W, static_cast<float>(px.y) + (ny + 1.0f) * 0.5f * H, local.z};
}

Camera* Camera::main() {
    Camera* tagged = nullptr;
    Camera* lowest = nullptr;
    for (Camera* c : World::current().findObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (!tagged && c->gameObject()->tag == "MainCamera") tagged = c;
        // Strictly less, so the first of equal depths stays.
        if (!lowest || c->depth < lowest->depth) lowest = c;
    }
    return tagged ? tagged : lowest;
}

} // namespace eng
