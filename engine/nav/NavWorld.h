#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"

namespace eng {

class NavMeshAgent;

// How the navigation mesh is cut from the level; lengths in metres, angles in degrees.
struct NavBuildSettings {
    float cellSize = 0.25f;
    float cellHeight = 0.2f;
    float agentHeight = 2.0f;
    float agentRadius = 0.5f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float regionMinSize = 8.0f;     // cells per side of the smallest island kept
    float regionMergeSize = 20.0f;
    float edgeMaxLength = 12.0f;
    float edgeMaxError = 1.3f;
    float detailSampleDistance = 6.0f;
    float detailSampleMaxError = 1.0f;
};

// The scene's navigation mesh and its crowd of agents. The mesh is built when a scene has
// been built (or when the first agent needs one) from the scene's static solid colliders;
// the crowd moves every agent once per frame, after Update.
class NavWorld : public Subsystem {
public:
    NavWorld();
    ~NavWorld() override;
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    NavBuildSettings settings;
    // A destination that moved less than this from the one last asked for is not asked again.
    float retargetDistance = 0.25f;
    int maxAgents = 256;

    void sceneBuilt(World& world) override;
    void sceneUnloading(World& world) override;
    void afterUpdate(World& world, float dt) override;

    // Builds from every active, enabled, static solid collider marked navigationStatic.
    bool build(World& world);
    // Builds from triangles (three indices each, counter-clockwise seen from above for floors).
    bool buildFromTriangles(const std::vector<Vec3>& vertices, const std::vector<int>& indices);
    bool hasMesh() const;
    int polygonCount() const;
    // The mesh point nearest to p within the box of the given half extents around it.
    bool nearestPoint(Vec3 p, Vec3 halfExtents, Vec3& out) const;

    // Bookkeeping called by the agents.
    void add(NavMeshAgent* agent);
    void remove(NavMeshAgent* agent);
    bool requestDestination(NavMeshAgent* agent);
    void stopChanged(NavMeshAgent* agent);
    void setVelocity(NavMeshAgent* agent, Vec3 v);
    bool warp(NavMeshAgent* agent, Vec3 position);
    bool onMesh(const NavMeshAgent* agent) const;
    bool hasPath(const NavMeshAgent* agent) const;
    float remainingDistance(const NavMeshAgent* agent) const;
    int agentCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
