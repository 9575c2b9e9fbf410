/*
 * Holds an object's placement as three local fields, the only stored state besides the owner.
 * World-space getters and setters work through the owner's parent, so moving a parent moves its
 * children without any update call.
 */
#pragma once
#include "engine/core/Math.h"

namespace eng {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale relative to the parent object.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::one();

    Transform* parent() const;
    GameObject* gameObject() const { return owner_; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    // Angles may differ from those last set, since several triples describe one rotation.
    Vec3 localEulerAngles() const { return localRotation.toEuler(); }
    void setLocalEulerAngles(Vec3 deg) { localRotation = Quat::euler(deg); }
    Vec3 eulerAngles() const { return rotation().toEuler(); }
    void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
    Vec3 lossyScale() const;

    // The axes come from the world rotation alone; scale plays no part.
    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    void Rotate(Vec3 eulerDeg, Space space = Space::Self);
    void Rotate(Vec3 axis, float degrees, Space space = Space::Self);
    void Translate(Vec3 delta, Space space = Space::Self);
    void LookAt(Vec3 worldTarget, Vec3 up = Vec3::up());

    Mat4 localToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Rotation only: unlike TransformPoint, it leaves out position and scale, so the length is
    // kept.
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }

private:
    friend class GameObject;
    // Not owned: the transform is a member of this object and goes with it.
    GameObject* owner_;
};

} // namespace eng
