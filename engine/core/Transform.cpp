/*
 * Derives world-space values from the local position, rotation and scale by walking up the parents
 * on each call. Nothing is cached, so local fields can be written directly, and the cost grows
 * with depth. The world setters convert through the parent and store only local values.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace eng {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform : nullptr;
}

Mat4 Transform::localToWorld() const {
    Mat4 local = Mat4::trs(localPosition, localRotation, localScale);
    if (Transform* p = parent()) return p->localToWorld() * local;
    return local;
}

Vec3 Transform::position() const {
    // The parent's scale and rotation count too: local (1,0,0) under an unrotated parent at
    // (5,0,0) with scale 2 gives (7,0,0).
    if (Transform* p = parent()) return p->TransformPoint(localPosition);
    return localPosition;
}

void Transform::setPosition(Vec3 world) {
    if (Transform* p = parent())
        localPosition = p->InverseTransformPoint(world);
    else
        localPosition = world;
}

Quat Transform::rotation() const {
    if (Transform* p = parent()) return p->rotation() * localRotation;
    return localRotation;
}

void Transform::setRotation(Quat world) {
    if (Transform* p = parent())
        localRotation = (p->rotation().inverse() * world).normalized();
    else
        localRotation = world.normalized();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    if (Transform* p = parent()) s = scale(s, p->lossyScale());
    return s;
}

void Transform::Rotate(Vec3 eulerDeg, Space space) {
    Quat q = Quat::euler(eulerDeg);
    if (space == Space::Self)
        localRotation = (localRotation * q).normalized();
    else
        setRotation(q * rotation());
}

void Transform::Rotate(Vec3 axis, float degrees, Space space) {
    Quat q = Quat::axisAngle(axis, degrees);
    if (space == Space::Self)
        localRotation = (localRotation * q).normalized();
    else
        setRotation(q * rotation());
}

void Transform::Translate(Vec3 delta, Space space) {
    // Follows the object's axes but in world units; scale does not stretch delta.
    if (space == Space::Self)
        setPosition(position() + rotation() * delta);
    else
        setPosition(position() + delta);
}

void Transform::LookAt(Vec3 target, Vec3 up) { setRotation(Quat::lookRotation(target - position(), up)); }

Vec3 Transform::TransformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
Vec3 Transform::InverseTransformPoint(Vec3 world) const { return localToWorld().inverse().transformPoint(world); }

} // namespace eng
