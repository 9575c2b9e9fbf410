/*
 * Runs rigid-body physics on top of Bullet and reports contacts to components. Each registered
 * collider has a Body record that pairs it with a Bullet object. A fixed step pulls changes from
 * the game objects into Bullet, simulates, writes poses back, gathers the touching pairs and calls
 * the components. Sphere overlaps and rays bring the simulation up to date themselves, while the
 * capsule queries rely on an earlier prepareQueries. Callbacks may remove colliders, so a dead
 * record is kept until they have all run.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace physics_detail {

// Static: level geometry and anything without a body. Dynamic: moved by the simulation.
// Kinematic: follows its transform and counts as moving (bodies marked kinematic, the
// character capsule, triggers and extra shapes riding on a body).
enum class Role { Static, Dynamic, Kinematic };

// Outlives the Bullet object it holds: build replaces shape and object, while the Body and its
// serial stay, so a pair that touched before a rebuild is still known afterwards.
struct Body {
    Collider* collider = nullptr;  // null once the collider has left
    std::uint64_t serial = 0;      // registration order: the order of events
    Role role = Role::Static;
    bool trigger = false;
    bool character = false;  // a CharacterController: moved by its own sweeps
    Ref<Rigidbody> rigidbody;
    bool kinematicFlag = false;  // the Rigidbody's isKinematic when the role was chosen
    std::unique_ptr<btCollisionShape> shape;
    // Declared after shape so that it is destroyed first; the Bullet object keeps a plain pointer
    // to the shape.
    std::unique_ptr<btRigidBody> object;
    ColliderGeometry geom;
    Vec3 offset;                 // shape centre in the object's frame, scaled
    Vec3 pos;                    // pose last given to the simulation (shape centre)
    Quat rot;
    Vec3 writtenPos;             // object pose last written back by the simulation
    Quat writtenRot;
    Vec3 preVelocity;            // velocity going into the current step
    Vec3 stepFrom;               // shape centre at the start of the current step
    // From here to ccd, the settings last handed to Bullet. applySettings compares them with the
    // Rigidbody and passes on only what differs.
    float mass = 0, drag = -1, angularDrag = -1;
    bool useGravity = true, freezeRotation = false;
    CollisionDetection ccd = CollisionDetection::Discrete;
    int layer = 0;  // the object's layer when last synced, within 0..31
};

// Per layer, the mask of the layers it touches.
using LayerTable = std::array<LayerMask, 32>;

} // namespace physics_detail

using physics_detail::Body;
using physics_detail::Role;
using physics_detail::LayerTable;

namespace {

// Bodies have group 1 and mask 1 | 2 = 3, queries have group 2 and mask 1. Bullet wants each
// side's group in the other's mask; 1 & 1 and 2 & 3 are both nonzero, so queries see bodies.
constexpr int kGroupBody = 1;
constexpr int kGroupQuery = 2;

btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 fromBt(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
btQuaternion bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat fromBt(const btQuaternion& q) { return {float(q.x()), float(q.y()), float(q.z()), float(q.w())}; }

// q and -q are the same rotation, hence the absolute dot product, which is the cosine of half the
// angle between the two. With tol 1e-4 positions may differ by 0.0001 units and rotations by about
// 0.16 degrees.
bool samePose(Vec3 a, Quat qa, Vec3 b, Quat qb, float tol) {
    if ((a - b).sqrLength() > tol * tol) return false;
    float d = std::fabs(qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w);
    return d > 1.0f - tol * 0.01f;
}

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

bool sameGeometry(const ColliderGeometry& a, const ColliderGeometry& b) {
    return a.shape == b.shape && a.halfExtents == b.halfExtents && a.radius == b.radius &&
           a.halfHeight == b.halfHeight && a.axis == b.axis;
}

Body* bodyOf(const btCollisionObject* o) { return o ? static_cast<Body*>(o->getUserPointer()) : nullptr; }

bool moving(const Body& b) { return b.role != Role::Static; }

// A layer outside 0..31 counts as layer 0, in line with layerBit, and the result can index the
// table.
int tableLayer(int layer) { return (layer >= 0 && layer < 32) ? layer : 0; }

bool layersMeet(const LayerTable& table, const Body& a, const Body& b) {
    // One row is enough, because ignoreLayerCollision writes both rows and so keeps the table
    // symmetric.
    return (table[static_cast<std::size_t>(a.layer)] & layerBit(b.layer)) != 0;
}

// Which pairs the simulation looks at: anything with a dynamic body, and triggers against
// anything that moves. Static against static never touches.
bool pairWanted(const Body& a, const Body& b) {
    // A solid character against a static wall is refused, as neither is dynamic nor a trigger. A
    // static trigger against the character passes the second test, and the same trigger against a
    // static wall fails it because neither moves.
    if (a.role == Role::Dynamic || b.role == Role::Dynamic) return true;
    return (a.trigger || b.trigger) && (moving(a) || moving(b));
}

// Takes the place of Bullet's own group test in the pair cache, which is why the masks are checked
// here again. It is asked when a pair is about to be added, so a changed layer reaches an existing
// pair only after the object has been taken out and put back.
struct PairFilter : btOverlapFilterCallback {
    const LayerTable* table = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        bool masks = (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) &&
                     (p1->m_collisionFilterGroup & p0->m_collisionFilterMask);
        if (!masks) return false;
        Body* a = bodyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        Body* b = bodyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return true;
        return pairWanted(*a, *b) && layersMeet(*table, *a, *b);
    }
};

std::unique_ptr<btCollisionShape> makeShape(const ColliderGeometry& g) {
    // Smaller sizes are raised to this, so a shape scaled to nothing still has some volume.
    constexpr float kMin = 0.005f;
    switch (g.shape) {
        case ColliderShape::Box: {
            Vec3 h{std::max(g.halfExtents.x, kMin), std::max(g.halfExtents.y, kMin), std::max(g.halfExtents.z, kMin)};
            auto s = std::make_unique<btBoxShape>(bt(h));
            float smallest = std::min({h.x, h.y, h.z});
            // The margin has to stay inside the box. A slab 0.1 thick has a smallest half extent
            // of 0.05, so a margin above 0.025 is cut to 0.025.
            if (s->getMargin() > smallest * 0.5f) s->setMargin(smallest * 0.5f);
            return s;
        }
        case ColliderShape::Sphere:
            return std::make_unique<btSphereShape>(std::max(g.radius, kMin));
        case ColliderShape::Capsule: {
            float r = std::max(g.radius, kMin);
            // Bullet's capsule height is the straight part without the caps: radius 0.5 and total
            // height 2 give halfHeight 0.5 and h = 1.
            float h = std::max(g.halfHeight * 2.0f, kMin);
            if (g.axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
            if (g.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
            return std::make_unique<btCapsuleShape>(r, h);
        }
    }
    return std::make_unique<btSphereShape>(kMin);
}

// The distance a body may travel in one step before its path needs sweeping; Bullet's continuous
// detection and sweepTriggers both measure against it.
float smallestExtent(const ColliderGeometry& g) {
    switch (g.shape) {
        case ColliderShape::Box: return std::min({g.halfExtents.x, g.halfExtents.y, g.halfExtents.z});
        case ColliderShape::Sphere:
        case ColliderShape::Capsule: return g.radius;
    }
    return g.radius;
}

// Per-step damping that matches "velocity loses drag x step of itself each step".
float dampingFor(float drag) {
    // Bullet wants the share of velocity lost per second and applies pow(1 - damping, step). With
    // a step of 0.02, drag 1 would keep 0.98 per step and 0.98^50 = 0.364 per second; the damping
    // of 0.636 then gives 0.98 per step again. The clamp lets a huge drag stop the body within one
    // step but not reverse it.
    float keep = 1.0f - std::clamp(drag, 0.0f, 1.0f / PhysicsWorld::kStep) * PhysicsWorld::kStep;
    float perSecond = std::pow(std::max(keep, 0.0f), 1.0f / PhysicsWorld::kStep);
    return std::clamp(1.0f - perSecond, 0.0f, 1.0f);
}

// Query filters shared by overlap, ray and sweep callbacks.
struct QueryFilter {
    LayerMask mask = kAllLayers;
    bool triggers = false;
    const GameObject* skipObject = nullptr;
    bool skipDynamic = false;
    const LayerTable* table = nullptr;  // with it, only colliders whose layer meets selfLayer
    int selfLayer = 0;
    // The table test runs only when a table is set, and uses the layer stored at the last sync;
    // the mask is held against the object's present layer. skipObject leaves out all colliders on
    // that object, not just one.
    bool accepts(const btCollisionObject* o) const {
        Body* b = bodyOf(o);
        if (!b || !b->collider) return false;
        if (table && ((*table)[static_cast<std::size_t>(selfLayer)] & layerBit(b->layer)) == 0) return false;
        if (b->trigger && !triggers) return false;
        if (skipDynamic && b->role == Role::Dynamic) return false;
        const GameObject* g = b->collider->gameObject();
        if (g == skipObject) return false;
        return (layerBit(g->layer) & mask) != 0;
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* self = nullptr;
    std::vector<Body*> hits;
    bool stopAtFirst = false;
    OverlapCallback() {
        m_collisionFilterGroup = kGroupQuery;
        m_collisionFilterMask = kGroupBody;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (stopAtFirst && !hits.empty()) return false;
        if (!ContactResultCallback::needsCollision(proxy)) return false;
        return filter.accepts(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet also reports points that are near but still apart; a positive distance is such a
        // gap.
        if (cp.getDistance() > 0) return 0;
        const btCollisionObject* other =
            w0->getCollisionObject() == self ? w1->getCollisionObject() : w0->getCollisionObject();
        Body* b = bodyOf(other);
        // One body can give several contact points, but it may appear in the result only once.
        if (b && std::find(hits.begin(), hits.end(), b) == hits.end()) hits.push_back(b);
        return 0;
    }
};

// Keeps the single deepest contact as the vector that would move the probe out of it.
// depenetrateCapsule applies that push and tests again, so pushes from several surfaces are never
// added up from one place.
struct PushCallback : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* self = nullptr;
    btVector3 push{0, 0, 0};
    float deepest = 0;
    PushCallback() {
        m_collisionFilterGroup = kGroupQuery;
        m_collisionFilterMask = kGroupBody;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ContactResultCallback::needsCollision(proxy)) return false;
        return filter.accepts(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float d = float(cp.getDistance());
        // deepest starts at 0, so mere closeness does not count. After a contact at -0.03 only a
        // deeper one, such as -0.05, replaces it.
        if (d >= deepest) return 0;
        deepest = d;
        // The normal points from the second object towards the first.
        btVector3 n = w0->getCollisionObject() == self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        // d is negative here, so -d is the depth: an upward normal with d = -0.05 gives a push of
        // 0.05 upwards.
        push = n * -d;
        return 0;
    }
};

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    QueryFilter filter;
    RayCallback(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
        m_collisionFilterGroup = kGroupQuery;
        m_collisionFilterMask = kGroupBody;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        return filter.accepts(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
};

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    QueryFilter filter;
    btVector3 dir;
    SweepCallback(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to), dir(to - from) {
        m_collisionFilterGroup = kGroupQuery;
        m_collisionFilterMask = kGroupBody;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        return filter.accepts(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    // Returning without the base call records nothing, so an ignored surface does not shorten the
    // sweep. That lets a capsule slide over the floor it rests on: dir (1, 0, 0) and normal (0, 1,
    // 0) have a dot product of 0, which is above the limit.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces we move away from, or along, do not stop us.
        if (n.dot(dir) > -1e-6 * dir.length()) return 1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

// Every trigger a fast body's path went through during a step.
struct TriggerSweepCallback : btCollisionWorld::ConvexResultCallback {
    const Body* self = nullptr;
    const LayerTable* table = nullptr;
    std::vector<std::pair<Body*, Vec3>> hits;
    TriggerSweepCallback() {
        m_collisionFilterGroup = kGroupQuery;
        m_collisionFilterMask = kGroupBody;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ConvexResultCallback::needsCollision(proxy)) return false;
        Body* b = bodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        // Repeats the rules of PairFilter, because the sweep's probe is not a registered body and
        // never goes through that filter.
        return b && b != self && b->collider && b->trigger && pairWanted(*self, *b) && layersMeet(*table, *self, *b);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        Body* b = bodyOf(r.m_hitCollisionObject);
        if (b && std::none_of(hits.begin(), hits.end(), [&](const auto& h) { return h.first == b; }))
            hits.emplace_back(b, fromBt(r.m_hitPointLocal));
        return m_closestHitFraction;  // keep looking: every trigger on the way counts
    }
};

// A touching pair, ordered by serial. The order fixes the sequence of events and lets deliver use
// binary search. It works only if a has the lower serial; otherwise the same two bodies could show
// up as two different pairs.
struct Touch {
    Body* a = nullptr;  // lower serial
    Body* b = nullptr;
    bool trigger = false;
    Vec3 point;
    Vec3 normalOnB;  // from b towards a
    int count = 0;
    bool operator<(const Touch& o) const {
        return a->serial != o.a->serial ? a->serial < o.a->serial : b->serial < o.b->serial;
    }
    bool samePair(const Touch& o) const { return a == o.a && b == o.b; }
};

// Bullet's default pools hold 4,096 contact manifolds and collision algorithms up front
// (4.4 MB); our scenes keep a few dozen pairs touching, and a full pool falls back to the heap.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

} // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config{smallPools()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the parts it points to, so it is built after them and destroyed before them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    LayerTable layers;
    std::vector<std::unique_ptr<Body>> bodies;  // registration order
    std::uint64_t nextSerial = 1;
    std::vector<Touch> previous;  // pairs touching after the last step
    // True while deliver runs callbacks. Records that lose their collider in that time are only
    // marked through deadBodies, since the touch lists still point at them.
    bool dispatching = false;
    bool deadBodies = false;
    std::vector<std::string> warned;

    Impl() {
        layers.fill(kAllLayers);
        filter.table = &layers;
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // A step then refreshes the boxes of active objects only, so sync has to call
        // updateSingleAabb for what it moves itself.
        world.setForceUpdateAllAabbs(false);
    }
    ~Impl() {
        // Takes the bodies out while the world, the filter and the layer table still exist;
        // members are destroyed only after this.
        for (auto& b : bodies) unplug(*b);
    }

    // The text itself is the key: a problem met in every step is logged once, but the same problem
    // on an object of another name gets its own line.
    void warnOnce(const std::string& text) {
        if (std::find(warned.begin(), warned.end(), text) != warned.end()) return;
        warned.push_back(text);
        Log::line(text);
    }

    // Out of the world and back: its pairs are looked for afresh through the filter.
    void replug(Body& b) {
        // Contacts of the old pairs are lost on the way, so this is done only when a layer or its
        // table row has changed.
        if (!b.object) return;
        world.removeRigidBody(b.object.get());
        world.addRigidBody(b.object.get(), kGroupBody, kGroupBody | kGroupQuery);
    }

    void unplug(Body& b) {
        if (b.object) world.removeRigidBody(b.object.get());
        b.object.reset();
        b.shape.reset();
    }

    // The first enabled solid collider of a body's object is the one the body moves.
    static bool isPrimary(const Collider* c) {
        // The first component in list order that qualifies decides. Of two enabled solid colliders
        // the second gets false, and true once the first is disabled.
        for (auto& comp : c->gameObject()->components()) {
            auto* other = dynamic_cast<Collider*>(comp.get());
            if (!other || other->isTrigger || dynamic_cast<CharacterController*>(other)) continue;
            if (!other->isActiveAndEnabled()) continue;
            return other == c;
        }
        return false;
    }

    // Decides how Bullet shall treat the collider without touching the Bullet object; build does
    // that afterwards. leaving is a Rigidbody that may still be found on the object but counts as
    // gone. A character ignores a Rigidbody altogether, and a trigger on a body becomes kinematic,
    // so it follows the object instead of being simulated.
    void chooseRole(Body& b, const Rigidbody* leaving) {
        Collider* c = b.collider;
        b.trigger = c->isTrigger;
        Rigidbody* rb = c->GetComponent<Rigidbody>();
        if (rb && (rb == leaving || !rb->isActiveAndEnabled())) rb = nullptr;
        b.rigidbody = rb;
        b.kinematicFlag = rb && rb->isKinematic;
        b.character = dynamic_cast<CharacterController*>(c) != nullptr;
        if (b.character) {
            b.role = Role::Kinematic;
            b.rigidbody = nullptr;
        } else if (!rb) {
            b.role = Role::Static;
        } else if (rb->isKinematic || c->isTrigger) {
            b.role = Role::Kinematic;
        } else if (isPrimary(c)) {
            b.role = Role::Dynamic;
        } else {
            b.role = Role::Kinematic;
            warnOnce("Rigidbody on '" + c->gameObject()->name + "' moves only its first solid collider; the others follow it");
        }
    }

    void objectPose(const Body& b, Vec3& pos, Quat& rot) const {
        const Transform& t = b.collider->transform();
        rot = t.rotation();
        pos = t.position();
    }

    // Makes the Bullet object anew from the collider's present state, for a new collider and for
    // changes that are not applied in place, such as shape, centre, scale or role. The velocity
    // comes from the Rigidbody, which is why remove and bodyChanged store the running velocity
    // there first.
    void build(Body& b, const Rigidbody* leaving = nullptr) {
        unplug(b);
        chooseRole(b, leaving);
        Collider* c = b.collider;
        b.geom = c->geometry();
        b.layer = tableLayer(c->gameObject()->layer);
        b.offset = scale(c->center, c->transform().lossyScale());
        b.shape = makeShape(b.geom);
        Vec3 opos;
        Quat orot;
        objectPose(b, opos, orot);
        b.rot = orot;
        // The offset is scaled already, so only the rotation remains to be applied; writeBack
        // subtracts the same term.
        b.pos = opos + orot * b.offset;
        // Counts as written by the simulation, so the next sync does not take this pose for a move
        // by game code.
        b.writtenPos = opos;
        b.writtenRot = orot;
        btTransform start(bt(b.rot), bt(b.pos));

        float mass = 0;
        btVector3 inertia(0, 0, 0);
        Rigidbody* rb = b.rigidbody.get();
        if (b.role == Role::Dynamic) {
            // Bullet treats a mass of 0 as immovable, so a dynamic body needs at least a tiny one.
            mass = rb->mass > 1e-6f ? rb->mass : 1e-6f;
            if (rb->mass <= 0) warnOnce("Rigidbody on '" + c->gameObject()->name + "' has no mass; using a tiny one");
            b.shape->calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.shape.get(), inertia);
        info.m_startWorldTransform = start;
        info.m_friction = 0.6f;
        info.m_restitution = 0.0f;
        b.object = std::make_unique<btRigidBody>(info);
        btRigidBody* o = b.object.get();
        // bodyOf reads this pointer back, so the Body must keep its address. The list holds
        // unique_ptrs, and growing it does not move the records.
        o->setUserPointer(&b);
        int flags = o->getCollisionFlags();
        // Contacts are still found and reported, but they push nothing.
        if (b.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (b.role == Role::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        o->setCollisionFlags(flags);
        // Bullet skips pairs in which both sides are inactive; a sleeping kinematic body would no
        // longer be noticed by a static trigger.
        if (b.role == Role::Kinematic) o->setActivationState(DISABLE_DEACTIVATION);
        if (b.role == Role::Dynamic) {
            if (!rb->useGravity) o->setFlags(o->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            // Forced, because the stored settings describe the previous Bullet object and not this
            // new one.
            applySettings(b, true);
            o->setLinearVelocity(bt(rb->velocity_));
            o->setAngularVelocity(bt(rb->angularVelocity_));
        }
        world.addRigidBody(o, kGroupBody, kGroupBody | kGroupQuery);
        if (b.role == Role::Dynamic && !rb->useGravity) o->setGravity(btVector3(0, 0, 0));
    }

    // Passes changed Rigidbody settings to the live object, so contacts and motion survive where a
    // rebuild would lose them. Without force each group is sent only when it differs from the
    // stored value.
    void applySettings(Body& b, bool force) {
        Rigidbody* rb = b.rigidbody.get();
        btRigidBody* o = b.object.get();
        if (!rb || !o) return;
        if (force || rb->mass != b.mass) {
            float mass = rb->mass > 1e-6f ? rb->mass : 1e-6f;
            btVector3 inertia(0, 0, 0);
            b.shape->calculateLocalInertia(mass, inertia);
            o->setMassProps(mass, inertia);
            o->updateInertiaTensor();
            // Stores the raw mass, not the raised one given to Bullet; otherwise a mass of 0 would
            // look changed at every sync.
            b.mass = rb->mass;
        }
        if (force || rb->drag != b.drag || rb->angularDrag != b.angularDrag) {
            o->setDamping(dampingFor(rb->drag), dampingFor(rb->angularDrag));
            b.drag = rb->drag;
            b.angularDrag = rb->angularDrag;
        }
        if (force || rb->useGravity != b.useGravity) {
            // Flag and gravity go together: the flag decides whether Bullet hands the world's
            // gravity to this body later, while setGravity changes what acts on it now.
            if (rb->useGravity) {
                o->setFlags(o->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
                o->setGravity(world.getGravity());
            } else {
                o->setFlags(o->getFlags() | BT_DISABLE_WORLD_GRAVITY);
                o->setGravity(btVector3(0, 0, 0));
            }
            b.useGravity = rb->useGravity;
        }
        if (force || rb->freezeRotation != b.freezeRotation) {
            o->setAngularFactor(rb->freezeRotation ? 0.0f : 1.0f);
            b.freezeRotation = rb->freezeRotation;
        }
        if (force || rb->collisionDetection != b.ccd) {
            if (rb->collisionDetection == CollisionDetection::Continuous) {
                float e = smallestExtent(b.geom);
                // Sweeping begins once a step moves the body farther than e, and uses a smaller
                // sphere: a ball of radius 0.5 that moves 0.6 is swept with radius 0.4. A
                // threshold of 0 turns this off.
                o->setCcdMotionThreshold(e);
                o->setCcdSweptSphereRadius(e * 0.8f);
            } else {
                o->setCcdMotionThreshold(0);
                o->setCcdSweptSphereRadius(0);
            }
            b.ccd = rb->collisionDetection;
        }
    }

    // Brings the simulation up to date with the objects: new shapes, roles, poses, pushes.
    void sync(bool beforeStep) {
        // Queries made from a callback also come through here, and at that time the touch lists
        // still need the dead records.
        if (deadBodies && !dispatching) dropDead();
        for (auto& up : bodies) {
            Body& b = *up;
            Collider* c = b.collider;
            if (!c || !b.object) continue;
            Rigidbody* rb = b.rigidbody.get();
            // Having no Rigidbody goes together with being static or a character; when the two
            // sides disagree, the role is out of date.
            bool roleStale = (b.rigidbody.get() == nullptr) != (b.role == Role::Static || b.character);
            if (rb && rb->isKinematic != b.kinematicFlag) roleStale = true;
            if (c->isTrigger != b.trigger) roleStale = true;
            if (roleStale || !sameGeometry(c->geometry(), b.geom) ||
                !(scale(c->center, c->transform().lossyScale()) == b.offset)) {
                build(b);
                rb = b.rigidbody.get();
            }
            btRigidBody* o = b.object.get();
            // build has already stored the present layer, so after a rebuild nothing differs here
            // and the body is not put back a second time.
            if (int layer = tableLayer(c->gameObject()->layer); layer != b.layer) {
                b.layer = layer;
                replug(b);
            }
            Vec3 opos;
            Quat orot;
            objectPose(b, opos, orot);
            // A NaN given to Bullet would spread to whatever the body touches. The body is left at
            // its last pose and the rest of its sync is skipped.
            if (!finite(opos) || !finite(orot)) {
                warnOnce("Object '" + c->gameObject()->name + "' has a position or rotation that is not a number; physics keeps its last one");
                continue;
            }
            if (b.role == Role::Dynamic) {
                applySettings(b, false);
                // Compares with the pose the simulation wrote, so its own results are not taken
                // for a move by game code. The tolerance absorbs small rounding.
                if (!samePose(opos, orot, b.writtenPos, b.writtenRot, 1e-4f)) {
                    // Moved by game code: the body jumps there and keeps its motion.
                    b.rot = orot;
                    b.pos = opos + orot * b.offset;
                    btTransform t(bt(b.rot), bt(b.pos));
                    o->setWorldTransform(t);
                    o->setInterpolationWorldTransform(t);
                    o->activate(true);
                    world.updateSingleAabb(o);
                    b.writtenPos = opos;
                    b.writtenRot = orot;
                }
                if (rb->wakeRequested_) {
                    o->activate(true);
                    rb->wakeRequested_ = false;
                }
                // A set velocity comes before the pending change below, so both count: set to 3
                // with 2 pending gives 5. Flags and pending value are cleared once used, or they
                // would act again at the next sync.
                if (rb->velocitySet_) {
                    o->setLinearVelocity(bt(rb->velocity_));
                    o->activate(true);
                    rb->velocitySet_ = false;
                }
                if (rb->angularSet_) {
                    o->setAngularVelocity(bt(rb->angularVelocity_));
                    o->activate(true);
                    rb->angularSet_ = false;
                }
                if (rb->pendingDeltaV_.sqrLength() > 0) {
                    o->activate(true);
                    o->setLinearVelocity(o->getLinearVelocity() + bt(rb->pendingDeltaV_));
                    rb->pendingDeltaV_ = {};
                }
                if (beforeStep) {
                    // Taken after all pushes and before the solver runs, so that callbacks learn
                    // the speed of approach; after the step the contact has already changed it.
                    b.preVelocity = fromBt(o->getLinearVelocity());
                    rb->velocity_ = b.preVelocity;
                    // b.pos already includes a jump made by game code, so sweepTriggers does not
                    // follow a teleport as if it were a path.
                    b.stepFrom = b.pos;
                }
            } else {
                Vec3 pos = opos + orot * b.offset;
                bool moved = !(pos == b.pos && orot == b.rot);
                // Needs the old b.pos, so it comes before the update below. With a step of 0.02, a
                // move of 0.1 would count as 5 units per second.
                if (beforeStep) b.preVelocity = moved ? (pos - b.pos) / PhysicsWorld::kStep : Vec3{};
                if (moved) {
                    b.pos = pos;
                    b.rot = orot;
                    btTransform t(bt(orot), bt(pos));
                    o->setWorldTransform(t);
                    // A kinematic body's velocity comes from the gap to its previous pose.
                    if (b.role == Role::Static) o->setInterpolationWorldTransform(t);
                    world.updateSingleAabb(o);
                }
            }
        }
    }

    // Touches go first, because checking them reads the bodies that are freed next. Must not run
    // while callbacks are being delivered, as deliver walks over lists that point to these bodies.
    void dropDead() {
        deadBodies = false;
        previous.erase(std::remove_if(previous.begin(), previous.end(),
                                      [](const Touch& t) { return !t.a->collider || !t.b->collider; }),
                       previous.end());
        bodies.erase(std::remove_if(bodies.begin(), bodies.end(), [](const std::unique_ptr<Body>& b) { return !b->collider; }),
                     bodies.end());
    }

    void writeBack() {
        for (auto& up : bodies) {
            Body& b = *up;
            if (!b.collider || b.role != Role::Dynamic || !b.object) continue;
            btRigidBody* o = b.object.get();
            const btTransform& t = o->getWorldTransform();
            b.pos = fromBt(t.getOrigin());
            b.rot = fromBt(t.getRotation()).normalized();
            Transform& tr = b.collider->transform();
            tr.setRotation(b.rot);
            // Reverses the sum made in build: the object's origin is the shape centre minus the
            // rotated offset.
            tr.setPosition(b.pos - b.rot * b.offset);
            // Read back from the transform instead of reusing b.pos, so the next sync compares
            // against exactly what the transform reports, rounding included.
            b.writtenPos = tr.position();
            b.writtenRot = tr.rotation();
            if (Rigidbody* rb = b.rigidbody.get()) {
                rb->velocity_ = fromBt(o->getLinearVelocity());
                rb->angularVelocity_ = fromBt(o->getAngularVelocity());
                rb->sleeping_ = !o->isActive();
            }
        }
    }

    // Turns Bullet's contact manifolds into a sorted list with one entry per pair, the form
    // deliver needs. The deepest contact supplies point and normal, and a pair without a dynamic
    // body counts only if one side is a trigger.
    std::vector<Touch> gatherTouches() {
        std::vector<Touch> out;
        int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            Body* a = bodyOf(m->getBody0());
            Body* b = bodyOf(m->getBody1());
            if (!a || !b || !a->collider || !b->collider) continue;
            int count = 0;
            // Starts above every accepted distance, so the first touching point is taken even if
            // its distance is exactly 0.
            float deepest = 1;
            Vec3 point, normal;
            for (int j = 0; j < m->getNumContacts(); ++j) {
                const btManifoldPoint& p = m->getContactPoint(j);
                float d = float(p.getDistance());
                if (d > 0) continue;
                ++count;
                if (d < deepest) {
                    deepest = d;
                    point = fromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
                    normal = fromBt(p.m_normalWorldOnB);  // from body1 towards body0
                }
            }
            if (count == 0) continue;
            Touch t;
            t.trigger = a->trigger || b->trigger;
            if (!t.trigger && a->role != Role::Dynamic && b->role != Role::Dynamic) continue;
            // The two bodies of a manifold come in no useful order. When they are swapped the
            // normal is reversed with them, so it keeps pointing from t.b to t.a.
            if (a->serial < b->serial) {
                t.a = a;
                t.b = b;
                t.normalOnB = normal;
            } else {
                t.a = b;
                t.b = a;
                t.normalOnB = -normal;
            }
            t.point = point;
            t.count = count;
            out.push_back(t);
        }
        // Comes before the sort, so that the pairs it adds fall into their place in the order.
        sweepTriggers(out);
        std::sort(out.begin(), out.end());
        // One pair can show up in more than one manifold.
        std::vector<Touch> merged;
        // Equal pairs are neighbours after the sort. The first one keeps its point and normal and
        // the counts add up: manifolds with 4 and 2 contacts give 6.
        for (const Touch& t : out) {
            if (!merged.empty() && merged.back().samePair(t))
                merged.back().count += t.count;
            else
                merged.push_back(t);
        }
        return merged;
    }

    // A fast body with continuous detection can cross a trigger between two steps; its
    // path counts as touching what it went through.
    void sweepTriggers(std::vector<Touch>& out) {
        for (auto& up : bodies) {
            Body& b = *up;
            if (!b.collider || b.role != Role::Dynamic || b.trigger || b.ccd != CollisionDetection::Continuous) continue;
            Vec3 path = b.pos - b.stepFrom;
            float r = smallestExtent(b.geom);
            // Short paths are left to ordinary contacts. A ball of radius 0.5 that moved 0.4 is
            // skipped, as 0.16 <= 0.25; one that moved 2 is swept.
            if (path.sqrLength() <= r * r) continue;
            // A ball of the smallest extent stands in for the shape, so rotation does not matter
            // and a long box is tested by its narrow core only.
            btSphereShape probe(std::max(r, 1e-3f));
            TriggerSweepCallback cb;
            cb.self = &b;
            cb.table = &layers;
            world.convexSweepTest(&probe, btTransform(btQuaternion::getIdentity(), bt(b.stepFrom)),
                                  btTransform(btQuaternion::getIdentity(), bt(b.pos)), cb, 0.0f);
            for (auto& [other, point] : cb.hits) {
                Touch t;
                t.trigger = true;
                t.a = b.serial < other->serial ? &b : other;
                t.b = b.serial < other->serial ? other : &b;
                t.point = point;
                t.count = 1;
                // A trigger the body still overlaps is listed from its manifold already; adding it
                // again would raise its contact count in the merge.
                bool known = std::any_of(out.begin(), out.end(), [&](const Touch& o) { return o.samePair(t); });
                if (!known) out.push_back(t);
            }
        }
    }

    // Both sides must still be registered, active and not destroyed. This holds for exits too, so
    // a collider disabled inside a trigger brings no OnTriggerExit.
    static bool receives(const Body* self, const Body* other) {
        if (!self->collider || !other->collider) return false;
        const GameObject* a = self->collider->gameObject();
        const GameObject* b = other->collider->gameObject();
        return a->activeInHierarchy() && !a->destroyed() && b->activeInHierarchy() && !b->destroyed();
    }

    template <class F>
    static void send(Body* self, Body* other, F&& f) {
        if (!receives(self, other)) return;
        GameObject* o = self->collider->gameObject();
        // The pointers are gathered first because a callback may add components and disturb the
        // object's own list; what is added waits for a later event. receives is asked again before
        // each call, since an earlier callback may have deactivated or destroyed either side.
        std::vector<Component*> comps;
        comps.reserve(o->components().size());
        for (auto& c : o->components()) comps.push_back(c.get());
        for (Component* c : comps) {
            if (!receives(self, other)) return;
            if (c->isActiveAndEnabled()) f(c, other->collider);
        }
    }

    static Collision collisionFor(const Touch& t, bool forA) {
        Body* self = forA ? t.a : t.b;
        Body* other = forA ? t.b : t.a;
        Collision c;
        c.collider = other->collider;
        // Callbacks for the first side may have removed its collider before the second side's
        // Collision is made. The Body itself lasts until they are done.
        c.gameObject = other->collider ? other->collider->gameObject() : nullptr;
        c.rigidbody = other->rigidbody.get();
        c.point = t.point;
        c.normal = forA ? t.normalOnB : -t.normalOnB;
        // For a falling at (0, -3, 0) onto a resting b, a is told (0, -3, 0) and b is told (0, 3,
        // 0).
        c.relativeVelocity = self->preVelocity - other->preVelocity;
        c.contactCount = t.count;
        return c;
    }

    // Compares this step's pairs with the last step's and calls the components. Both lists must be
    // sorted, as the binary searches rely on it. Solid pairs get only OnCollisionEnter, but they
    // are remembered as well, so a lasting contact does not enter again.
    void deliver(const std::vector<Touch>& current) {
        dispatching = true;
        auto less = [](const Touch& x, const Touch& y) { return x < y; };
        // Exits: pairs that touched before and no longer do.
        for (const Touch& p : previous) {
            if (!p.trigger || std::binary_search(current.begin(), current.end(), p, less)) continue;
            send(p.a, p.b, [](Component* c, Collider* other) { c->OnTriggerExit(other); });
            send(p.b, p.a, [](Component* c, Collider* other) { c->OnTriggerExit(other); });
        }
        // Enters: pairs that touch for the first time.
        for (const Touch& t : current) {
            if (std::binary_search(previous.begin(), previous.end(), t, less)) continue;
            if (t.trigger) {
                send(t.a, t.b, [](Component* c, Collider* other) { c->OnTriggerEnter(other); });
                send(t.b, t.a, [](Component* c, Collider* other) { c->OnTriggerEnter(other); });
            } else {
                Collision ca = collisionFor(t, true);
                send(t.a, t.b, [&](Component* c, Collider*) { c->OnCollisionEnter(ca); });
                Collision cb = collisionFor(t, false);
                send(t.b, t.a, [&](Component* c, Collider*) { c->OnCollisionEnter(cb); });
            }
        }
        // Stays: every step a trigger pair touches, the first one included.
        for (const Touch& t : current) {
            if (!t.trigger) continue;
            send(t.a, t.b, [](Component* c, Collider* other) { c->OnTriggerStay(other); });
            send(t.b, t.a, [](Component* c, Collider* other) { c->OnTriggerStay(other); });
        }
        dispatching = false;
        // Replaced last, since the tests above need the old pairs. It may hold bodies without a
        // collider until dropDead clears them out.
        previous = current;
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) { impl_->world.setGravity(bt(gravity_)); }

PhysicsWorld::~PhysicsWorld() {
    // Colliders that outlive this world must not point into it.
    for (auto& b : impl_->bodies)
        if (b->collider) b->collider->body_ = nullptr;
}

void PhysicsWorld::setGravity(Vec3 g) {
    gravity_ = g;
    // The world's value serves bodies added later. Bodies already there carry their own copy, so
    // the loop updates each dynamic one that has gravity on, asleep or not.
    impl_->world.setGravity(bt(g));
    for (auto& b : impl_->bodies)
        if (b->object && b->role == Role::Dynamic && b->useGravity) b->object->setGravity(bt(g));
}

void PhysicsWorld::add(Collider* c) {
    // A set body_ marks a registered collider, so adding it twice changes nothing.
    if (!c || c->body_) return;
    auto body = std::make_unique<Body>();
    body->collider = c;
    body->serial = impl_->nextSerial++;
    c->body_ = body.get();
    impl_->build(*body);
    // A collider added to an object whose body already runs may take the body over.
    Body* raw = body.get();
    impl_->bodies.push_back(std::move(body));
    // A re-enabled collider that stands earlier in the component list becomes the primary one, and
    // its sibling has to turn from dynamic to kinematic.
    if (raw->rigidbody.get()) bodyChanged(c->gameObject());
}

// Takes the collider out of Bullet at once, though its record may stay until callbacks are done.
// body_ is cleared before bodyChanged runs, which therefore passes over this collider and can hand
// the Rigidbody to the next solid one.
void PhysicsWorld::remove(Collider* c) {
    if (!c || !c->body_) return;
    Body* b = c->body_;
    // Keep the motion for when the collider comes back.
    if (b->role == Role::Dynamic && b->object)
        if (Rigidbody* rb = b->rigidbody.get()) rb->velocity_ = fromBt(b->object->getLinearVelocity());
    impl_->unplug(*b);
    b->collider = nullptr;
    c->body_ = nullptr;
    impl_->deadBodies = true;
    if (!impl_->dispatching) impl_->dropDead();
    GameObject* o = c->gameObject();
    if (o && !o->destroyed() && o->activeInHierarchy() && c->GetComponent<Rigidbody>()) bodyChanged(o);
}

// Chooses the roles of all registered colliders on the object again and rebuilds those whose role
// or Rigidbody came out different; the others keep their contacts. leaving names a Rigidbody to be
// treated as gone.
void PhysicsWorld::bodyChanged(GameObject* o, const Rigidbody* leaving) {
    if (!o) return;
    for (auto& comp : o->components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (!c || !c->body_) continue;
        Body& b = *c->body_;
        // Saved before chooseRole overwrites it, because the running velocity belongs to the
        // Rigidbody the body had until now.
        Rigidbody* before = b.rigidbody.get();
        Role roleBefore = b.role;
        impl_->chooseRole(b, leaving);
        if (b.rigidbody.get() != before || b.role != roleBefore || !b.object) {
            if (roleBefore == Role::Dynamic && b.object && before) before->velocity_ = fromBt(b.object->getLinearVelocity());
            impl_->build(b, leaving);
        }
    }
}

void PhysicsWorld::ignoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) {
        Log::line("IgnoreLayerCollision: layers run from 0 to 31, not " + std::to_string(layer1) + " and " +
                  std::to_string(layer2) + "; the table stays as it was");
        return;
    }
    LayerTable& t = impl_->layers;
    LayerMask before1 = t[static_cast<std::size_t>(layer1)], before2 = t[static_cast<std::size_t>(layer2)];
    if (ignore) {
        // Both rows are written so that the order of the layers does not matter: ignoring 3 and 8
        // clears bit 8 in row 3 and bit 3 in row 8.
        t[static_cast<std::size_t>(layer1)] &= ~layerBit(layer2);
        t[static_cast<std::size_t>(layer2)] &= ~layerBit(layer1);
    } else {
        t[static_cast<std::size_t>(layer1)] |= layerBit(layer2);
        t[static_cast<std::size_t>(layer2)] |= layerBit(layer1);
    }
    // Without a change the bodies are spared a trip out of the world, which would cost them their
    // contacts.
    if (before1 == t[static_cast<std::size_t>(layer1)] && before2 == t[static_cast<std::size_t>(layer2)]) return;
    for (auto& b : impl_->bodies)
        if (b->collider && (b->layer == layer1 || b->layer == layer2)) impl_->replug(*b);
}

bool PhysicsWorld::layersCollide(int layer1, int layer2) const {
    const LayerTable& t = impl_->layers;
    // Reads a layer out of range as layer 0, whereas ignoreLayerCollision refuses it.
    return (t[static_cast<std::size_t>(tableLayer(layer1))] & layerBit(tableLayer(layer2))) != 0;
}

// The order matters. sync feeds in what game code changed, writeBack sets the new b.pos that the
// trigger sweep in gatherTouches needs, and callbacks come after both, so they see the poses and
// velocities of this step. Records that died in callbacks are freed at the end.
void PhysicsWorld::fixedStep(World& /*world*/, float /*dt*/) {
    Impl& m = *impl_;
    m.sync(true);
    // With 0 substeps Bullet advances by exactly kStep in one go and does not interpolate.
    m.world.stepSimulation(kStep, 0);
    ++steps_;
    m.writeBack();
    std::vector<Touch> current = m.gatherTouches();
    m.deliver(current);
    if (m.deadBodies) m.dropDead();
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    std::vector<Collider*> out;
    if (!finite(center) || !std::isfinite(radius)) {
        Log::line("OverlapSphere: centre or radius is not a number; nothing found");
        return out;
    }
    if (!(radius >= 0.0f)) {
        Log::line("OverlapSphere: radius must not be negative; nothing found");
        return out;
    }
    // Picks up transforms changed since the last step, so the query finds objects where game code
    // has put them.
    impl_->sync(false);
    btSphereShape shape(std::max(radius, 1e-4f));
    // Never added to the world and without a Body; the callback recognises it through self.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(center)));
    OverlapCallback cb;
    cb.filter.mask = mask;
    cb.filter.triggers = triggers == QueryTriggers::Collide;
    cb.self = &probe;
    impl_->world.contactTest(&probe, cb);
    // Bullet's order depends on its internal tree; the serial gives registration order instead.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const Body* a, const Body* b) { return a->serial < b->serial; });
    for (Body* b : cb.hits)
        if (b->collider) out.push_back(b->collider);
    return out;
}

bool PhysicsWorld::raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers, RaycastHit* hit) {
    Vec3 dir = ray.direction.normalized();
    if (!finite(ray.origin) || !finite(dir) || std::isnan(maxDistance)) {
        Log::line("Raycast: the ray is not a number; nothing hit");
        return false;
    }
    // A zero direction or a distance of 0 or less is a plain miss and is not logged. An infinite
    // distance passes and is cut to 1e6 below.
    if (dir.sqrLength() == 0.0f || !(maxDistance > 0.0f)) return false;
    impl_->sync(false);
    maxDistance = std::min(maxDistance, 1e6f);
    btVector3 from = bt(ray.origin), to = bt(ray.origin + dir * maxDistance);
    RayCallback cb(from, to);
    cb.filter.mask = mask;
    cb.filter.triggers = triggers == QueryTriggers::Collide;
    impl_->world.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    Body* b = bodyOf(cb.m_collisionObject);
    if (!b || !b->collider) return false;
    if (hit) {
        hit->collider = b->collider;
        hit->gameObject = b->collider->gameObject();
        hit->point = fromBt(cb.m_hitPointWorld);
        hit->normal = fromBt(cb.m_hitNormalWorld).normalized();
        // The fraction refers to the clamped length: 0.25 of a 40 unit ray is 10.
        hit->distance = float(cb.m_closestHitFraction) * maxDistance;
    }
    return true;
}

// Finds the first surface an upright capsule meets along motion. It does not sync, so
// prepareQueries has to come first when objects may have moved; several sweeps can then share one
// sync. Triggers, the object's own colliders and layers its layer ignores are passed over, while
// dynamic bodies do stop it.
bool PhysicsWorld::sweepCapsule(const GameObject* self, Vec3 center, float radius, float halfHeight, Vec3 motion,
                                SweepHit& hit) {
    // Cleared first, so a miss does not leave the result of an earlier sweep behind.
    hit = SweepHit{};
    if (motion.sqrLength() < 1e-12f) return false;
    btCapsuleShape shape(std::max(radius, 1e-3f), std::max(halfHeight * 2.0f, 1e-3f));
    btTransform from(btQuaternion::getIdentity(), bt(center));
    btTransform to(btQuaternion::getIdentity(), bt(center + motion));
    SweepCallback cb(from.getOrigin(), to.getOrigin());
    cb.filter.skipObject = self;
    if (self) {
        cb.filter.table = &impl_->layers;
        cb.filter.selfLayer = tableLayer(self->layer);
    }
    impl_->world.convexSweepTest(&shape, from, to, cb, 0.0f);
    if (!cb.hasHit()) return false;
    Body* b = bodyOf(cb.m_hitCollisionObject);
    // The share of motion covered before contact: 0.25 of a motion of 2 means 0.5 units are free.
    hit.fraction = float(cb.m_closestHitFraction);
    hit.normal = fromBt(cb.m_hitNormalWorld).normalized();
    hit.collider = b ? b->collider : nullptr;
    return true;
}

Vec3 PhysicsWorld::depenetrateCapsule(const GameObject* self, Vec3 center, float radius, float halfHeight) {
    btCapsuleShape shape(std::max(radius, 1e-3f), std::max(halfHeight * 2.0f, 1e-3f));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    Vec3 total;
    // Each round applies the deepest push only and measures again from the new place; in a corner,
    // leaving the floor may still leave the wall to deal with. After four rounds it gives up, so
    // some overlap can remain in a tight spot.
    for (int i = 0; i < 4; ++i) {
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(center + total)));
        PushCallback cb;
        cb.filter.skipObject = self;
        cb.filter.skipDynamic = true;  // loose bodies get out of the way themselves
        if (self) {
            cb.filter.table = &impl_->layers;
            cb.filter.selfLayer = tableLayer(self->layer);
        }
        cb.self = &probe;
        impl_->world.contactTest(&probe, cb);
        if (cb.deepest > -1e-4f) break;
        // Goes a thousandth beyond the measured depth, so rounding does not leave the capsule just
        // inside the surface.
        total += fromBt(cb.push) * 1.001f;
    }
    return total;
}

void PhysicsWorld::prepareQueries() { impl_->sync(false); }

std::size_t PhysicsWorld::colliderCount() const {
    // Records waiting to be freed have no collider any more and are not counted.
    std::size_t n = 0;
    for (auto& b : impl_->bodies)
        if (b->collider) ++n;
    return n;
}

} // namespace eng
