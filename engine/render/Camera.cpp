#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/World.h"

namespace eng {

Mat4 Camera::view() const {
    // The game looks along +z; GL's eye space looks along -z.
    Mat4 world = Mat4::trs(transform().position(), transform().rotation(), Vec3::one());
    Mat4 flip = Mat4::trs({}, {}, {1, 1, -1});
    return flip * world.inverse();
}

Mat4 Camera::projection(float aspect) const { return Mat4::perspective(fieldOfView, aspect, nearClip, farClip); }

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const World& w = World::current();
    float W = static_cast<float>(w.screenWidth()), H = static_cast<float>(w.screenHeight());
    float nx = 2.0f * screen.x / W - 1.0f, ny = 2.0f * screen.y / H - 1.0f;
    float t = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    Vec3 local{nx * t * (W / H), ny * t, 1.0f};
    return {transform().position(), (transform().rotation() * local).normalized()};
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const {
    const World& w = World::current();
    float W = static_cast<float>(w.screenWidth()), H = static_cast<float>(w.screenHeight());
    Vec3 local = transform().rotation().inverse() * (p - transform().position());
    if (local.z <= 1e-6f) return {0, 0, local.z};
    float t = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    float nx = local.x / (local.z * t * (W / H)), ny = local.y / (local.z * t);
    return {(nx + 1.0f) * 0.5f * W, (ny + 1.0f) * 0.5f * H, local.z};
}

Camera* Camera::main() {
    Camera* tagged = nullptr;
    Camera* lowest = nullptr;
    for (Camera* c : World::current().findObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (!tagged && c->gameObject()->tag == "MainCamera") tagged = c;
        if (!lowest || c->depth < lowest->depth) lowest = c;
    }
    return tagged ? tagged : lowest;
}

} // namespace eng
