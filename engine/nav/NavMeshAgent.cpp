/*
 * Passes the agent's calls on to the NavWorld service, which owns the slot that ties an agent to
 * the crowd. The destination and stopped flag live here, so they survive while there is no mesh.
 * OnEnable and OnDisable bracket the time slot_ is set; without it the queries answer false or 0.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavWorld.h"

namespace eng {

// The slot, destination, stopped flag and velocity stay at their defaults, so two agents cannot
// share one slot.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour<NavMeshAgent>(other),
      speed(other.speed),
      acceleration(other.acceleration),
      angularSpeed(other.angularSpeed),
      radius(other.radius),
      height(other.height),
      baseOffset(other.baseOffset),
      updateRotation(other.updateRotation) {}

NavMeshAgent::~NavMeshAgent() {
    if (slot_ && gameObject())
        if (auto* n = gameObject()->world().findService<NavWorld>()) n->remove(this);
}

namespace {
NavWorld* navOf(const Component* c) { return c->gameObject() ? c->gameObject()->world().findService<NavWorld>() : nullptr; }
} // namespace

bool NavMeshAgent::SetDestination(Vec3 target) {
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) {
        Log::line("NavMeshAgent on '" + (gameObject() ? gameObject()->name : std::string("?")) +
                  "': destination is not a number; ignored");
        return false;
    }
    // Stored before the world is asked: even when this returns false, NavWorld takes the
    // destination up once it places the agent.
    destination_ = target;
    hasDestination_ = true;
    NavWorld* n = navOf(this);
    return n && slot_ ? n->requestDestination(this) : false;
}

void NavMeshAgent::setStopped(bool stopped) {
    // Resuming an agent that is not stopped must not force a new path request.
    if (stopped_ == stopped) return;
    stopped_ = stopped;
    if (NavWorld* n = navOf(this); n && slot_) n->stopChanged(this);
}

void NavMeshAgent::setVelocity(Vec3 v) {
    velocity_ = v;
    if (NavWorld* n = navOf(this); n && slot_) n->setVelocity(this, v);
}

bool NavMeshAgent::isOnNavMesh() const {
    NavWorld* n = navOf(this);
    return n && slot_ && n->onMesh(this);
}

bool NavMeshAgent::hasPath() const {
    NavWorld* n = navOf(this);
    return n && slot_ && n->hasPath(this);
}

float NavMeshAgent::remainingDistance() const {
    NavWorld* n = navOf(this);
    return n && slot_ ? n->remainingDistance(this) : 0.0f;
}

bool NavMeshAgent::Warp(Vec3 position) {
    NavWorld* n = navOf(this);
    if (!n || !slot_) {
        // Without a slot the object still moves, but false says it was not put on a mesh.
        transform().setPosition(position);
        return false;
    }
    return n->warp(this, position);
}

void NavMeshAgent::OnEnable() { world().service<NavWorld>().add(this); }

void NavMeshAgent::OnDisable() {
    if (NavWorld* n = navOf(this)) n->remove(this);
    velocity_ = {};
}

} // namespace eng
