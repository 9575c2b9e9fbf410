#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class NavWorld;
namespace nav_detail {
struct AgentSlot;
}

// Walks its own object over the navigation mesh towards a destination, steering around
// other agents. The mesh is the static solid geometry of the scene.
class NavMeshAgent : public Behaviour<NavMeshAgent> {
public:
    NavMeshAgent() = default;
    // Copies the settings; the copy joins the crowd on its own when enabled.
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    float speed = 3.5f;          // m/s
    float acceleration = 8.0f;   // m/s^2
    float angularSpeed = 120.0f; // degrees per second the object turns towards its motion
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;     // the object's pivot above the mesh surface
    bool updateRotation = true;

    // Asks for a path to the point of the mesh nearest to target. False when the agent
    // is not on a mesh or nothing of the mesh is near the target.
    bool SetDestination(Vec3 target);
    Vec3 destination() const { return destination_; }

    // A stopped agent holds still; resuming asks again for the destination.
    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped);
    void Stop() { setStopped(true); }
    void Resume() { setStopped(false); }

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 v);

    bool isOnNavMesh() const;
    bool hasPath() const;
    // Along the path still ahead, 0 without one.
    float remainingDistance() const;
    // Puts the agent at the mesh point nearest to position.
    bool Warp(Vec3 position);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;
    nav_detail::AgentSlot* slot_ = nullptr;
    Vec3 destination_;
    bool hasDestination_ = false;
    bool stopped_ = false;
    Vec3 velocity_;
};

} // namespace eng
