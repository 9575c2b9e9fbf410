/*
 * Moves a capsule by sweeping it through the physics world and sliding along what it hits. Move
 * frees the capsule from overlaps, tries the motion flat and, if the last Move ended on ground,
 * again lifted by the step height. The better try is kept, freed again and written to the
 * transform. grounded_ carries over between calls and decides whether steps can be climbed.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

// A character moves about, so it must not be cut into the navigation mesh.
CharacterController::CharacterController() { navigationStatic = false; }

ColliderGeometry CharacterController::geometry() const { return capsule(radius, height, 1, scaleOf()); }

std::uint8_t CharacterController::Move(Vec3 motion) {
    // Cleared first, so the early returns report no contact; grounded_ and velocity_ keep their
    // last values there.
    flags_ = CollisionNone;
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        Log::line("CharacterController on '" + gameObject()->name + "': motion is not a number; not moved");
        return flags_;
    }
    if (!isActiveAndEnabled()) return flags_;

    PhysicsWorld& pw = world().service<PhysicsWorld>();
    pw.prepareQueries();
    const ColliderGeometry g = geometry();
    const float r = g.radius, hh = g.halfHeight;
    Transform& t = transform();
    const Vec3 offset = scale(center, t.lossyScale());
    const Vec3 start = t.position();
    const float skin = std::max(skinWidth, 0.001f);
    // A surface counts as ground when its normal's y is above this: a 45 degree limit gives about
    // 0.707.
    const float cosSlope = std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * kDeg2Rad);
    const GameObject* self = gameObject();

    // Moves the capsule centre along delta, stopping a skin short of the first solid surface.
    auto sweep = [&](Vec3& c, Vec3 delta, Vec3* normal) -> bool {
        float len = delta.length();
        if (len < 1e-7f) return false;
        Vec3 dir = delta / len;
        PhysicsWorld::SweepHit hit;
        if (!pw.sweepCapsule(self, c, r, hh, dir * (len + skin), hit)) {
            c += delta;
            return false;
        }
        // The sweep was longer by the skin, which comes off again: for len 1, skin 0.1 and
        // fraction 0.5, travel is 0.55 - 0.1 = 0.45. Closer than a skin it clamps to 0 and does
        // not move back.
        float travel = std::clamp(hit.fraction * (len + skin) - skin, 0.0f, len);
        c += dir * travel;
        if (normal) *normal = hit.normal;
        return true;
    };

    const Vec3 horizontal{motion.x, 0.0f, motion.z};
    const float rise = std::max(motion.y, 0.0f);
    const float drop = std::max(-motion.y, 0.0f);

    // One try at the whole move, optionally lifted by the step height first so that low
    // ledges pass under the capsule.
    auto attempt = [&](Vec3 c, float lift, std::uint8_t& flags) -> Vec3 {
        flags = CollisionNone;
        float lifted = 0.0f;
        if (lift > 0.0f) {
            float before = c.y;
            if (sweep(c, {0.0f, lift, 0.0f}, nullptr)) flags |= CollisionAbove;
            // A ceiling may cut the lift short, so the way back down uses the height really
            // gained.
            lifted = c.y - before;
        }
        if (rise > 0.0f && sweep(c, {0.0f, rise, 0.0f}, nullptr)) flags |= CollisionAbove;

        // Slide along what stops the horizontal move; walls are never climbed.
        Vec3 remaining = horizontal;
        for (int i = 0; i < 4 && remaining.sqrLength() > 1e-12f; ++i) {
            Vec3 before = c;
            Vec3 n;
            if (!sweep(c, remaining, &n)) break;
            Vec3 left = remaining - (c - before);
            if (n.y <= cosSlope) {
                // Flattened, so that sliding cannot carry the capsule up a steep face.
                n.y = 0.0f;
                n = n.normalized();
                flags |= CollisionSides;
            } else {
                flags |= CollisionBelow;
            }
            if (n.sqrLength() == 0.0f) break;
            // Takes out the part that runs into the surface: (1,0,1) against the normal (-1,0,0)
            // leaves (0,0,1).
            remaining = left - n * dot(left, n);
            // In a corner the slide can turn against the wanted direction; stopping avoids jitter.
            if (dot(remaining, horizontal) <= 0.0f) break;
        }

        // Back down by the lift plus the requested fall, sliding off anything too steep.
        Vec3 down{0.0f, -(lifted + drop), 0.0f};
        for (int i = 0; i < 3 && down.sqrLength() > 1e-12f; ++i) {
            Vec3 before = c;
            Vec3 n;
            if (!sweep(c, down, &n)) break;
            if (n.y > cosSlope) {
                flags |= CollisionBelow;
                break;
            }
            flags |= CollisionSides;
            Vec3 left = down - (c - before);
            down = left - n * dot(left, n);
            if (down.y >= 0.0f) break;
        }
        // Skipped while rising, or the start of a jump would count as grounded. The probe is two
        // skins long because the capsule rests about one skin above the floor.
        if (!(flags & CollisionBelow) && motion.y <= 0.0f) {
            // Standing still on the ground still counts as standing on it.
            PhysicsWorld::SweepHit hit;
            if (pw.sweepCapsule(self, c, r, hh, {0.0f, -skin * 2.0f, 0.0f}, hit) && hit.normal.y > cosSlope)
                flags |= CollisionBelow;
        }
        return c;
    };

    Vec3 c = start + offset;
    c += pw.depenetrateCapsule(self, c, r, hh);
    std::uint8_t flags = CollisionNone;
    Vec3 flat = attempt(c, 0.0f, flags);
    if (grounded_ && stepOffset > 0.0f && horizontal.sqrLength() > 1e-12f) {
        // Keep the stepped move only when it gets further and ends on ground.
        std::uint8_t stepFlags = CollisionNone;
        Vec3 stepped = attempt(c, stepOffset, stepFlags);
        auto progress = [&](Vec3 p) { return dot(p - c, horizontal); };
        // Without ground at the end, a lifted try could leave the character hanging on a steep
        // face. The small margin favours the flat move when both get equally far.
        if ((stepFlags & CollisionBelow) && progress(stepped) > progress(flat) + 1e-4f) {
            flat = stepped;
            flags = stepFlags;
        }
    }
    c = flat;
    c += pw.depenetrateCapsule(self, c, r, hh);

    t.setPosition(c - offset);
    float dt = world().time().deltaTime;
    // Speed really achieved, so a character pressed against a wall reports little, whatever motion
    // was asked for.
    velocity_ = dt > 0.0f ? (t.position() - start) / dt : Vec3{};
    grounded_ = (flags & CollisionBelow) != 0;
    flags_ = flags;
    return flags;
}

} // namespace eng
