/*
 * Cuts a navigation mesh out of the scene's colliders with Recast and moves the agents over it
 * with a Detour crowd. A slot per registered agent links it to its crowd index and outlives the
 * mesh: dropping the mesh sets the index to -1, and a later build or afterUpdate places the agent
 * again. In a frame, changes made to the objects go into the crowd first, then the crowd steps,
 * then positions, velocities and rotations come back.
 */
#include "engine/nav/NavWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace nav_detail {

// The agent keeps a raw pointer to its slot, so slots are held through unique_ptr: growing the
// vector must not move them.
struct AgentSlot {
    NavMeshAgent* agent = nullptr;
    int index = -1;              // in the crowd, -1 while off the mesh
    bool requested = false;      // a move target has been handed to the crowd
    Vec3 requestedTarget;
    Vec3 lastWritten;            // object position the crowd last gave the object
    // The agent's settings as last given to the crowd; afterUpdate compares against them to find
    // changes.
    float speed = 0, acceleration = 0, radius = 0, height = 0;
    // Keeps afterUpdate, which retries placing in every running frame, from logging the same
    // failure each time. A full crowd shares this flag.
    bool warnedOffMesh = false;
    bool warnedTarget = false;
};

} // namespace nav_detail

using nav_detail::AgentSlot;

namespace {

constexpr unsigned short kWalkableFlag = 1;
// Half extents of the search box: 2 m sideways and 4 m up or down. The far box below is used for
// destinations, not for placing agents.
const float kNearExtents[3] = {2.0f, 4.0f, 2.0f};
const float kFarExtents[3] = {25.0f, 50.0f, 25.0f};

// Owns Recast's intermediate results so that each early return of the build frees them. The free
// functions accept null for steps that were not reached.
struct RecastParts {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

// Adds the twelve triangles of an oriented box, each wound so that its normal points out.
void addBox(Vec3 c, Quat r, Vec3 h, std::vector<Vec3>& verts, std::vector<int>& tris) {
    int base = int(verts.size());
    for (int i = 0; i < 8; ++i) {
        // Bit 0 of i picks the x side, bit 1 the y side and bit 2 the z side, so corner 5 is (+x,
        // -y, +z).
        Vec3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        verts.push_back(c + r * local);
    }
    // Corners run around the rim of a face, which makes entries 0 and 2 opposite corners and their
    // midpoint the centre of the face.
    static const int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& f : faces) {
        Vec3 a = verts[base + f[0]], b = verts[base + f[1]], d = verts[base + f[2]];
        Vec3 faceCenter = (verts[base + f[0]] + verts[base + f[2]]) * 0.5f;
        // Recast takes a triangle's normal as cross(v1 - v0, v2 - v0).
        bool outward = dot(cross(b - a, d - a), faceCenter - c) > 0.0f;
        int q[4] = {base + f[0], base + f[1], base + f[2], base + f[3]};
        if (outward) {
            tris.insert(tris.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
        } else {
            // Reversed winding. For half extents of 1 the top face 2, 3, 7 gives the normal (0,
            // -4, 0), against the outward (0, 1, 0), so it is stored as 2, 7, 3 and 2, 6, 7. Left
            // facing down, a floor would not be marked walkable.
            tris.insert(tris.end(), {q[0], q[2], q[1], q[0], q[3], q[2]});
        }
    }
}

} // namespace

// The Detour objects and the slots. An index of 0 or more in a slot is valid just for the current
// crowd, so whatever frees the crowd must reset the indices.
struct NavWorld::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    dtQueryFilter filter;
    std::vector<std::unique_ptr<AgentSlot>> slots;  // registration order
    bool triedBuild = false;  // since the last scene went
    bool built = false;       // a mesh was made since the last scene went

    ~Impl() { drop(); }

    // Frees the mesh but keeps the slots, so the agents stay registered. The crowd and the query
    // point into the mesh and go before it. triedBuild is left alone, since a drop by itself is no
    // reason to build again.
    void drop() {
        for (auto& s : slots) s->index = -1, s->requested = false;
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        crowd = nullptr;
        query = nullptr;
        mesh = nullptr;
    }

    bool nearest(Vec3 p, const float* extents, dtPolyRef& ref, Vec3& out) const {
        if (!query) return false;
        float pos[3] = {p.x, p.y, p.z};
        float nearestPt[3];
        ref = 0;
        // Detour reports success with a zero ref when the box holds no polygon, so both are
        // tested. On failure out is not written.
        if (dtStatusFailed(query->findNearestPoly(pos, extents, &filter, &ref, nearestPt)) || !ref) return false;
        out = {nearestPt[0], nearestPt[1], nearestPt[2]};
        return true;
    }

    // Turns the agent's settings into crowd parameters, with lower bounds against zero or negative
    // input. The ranges grow with the radius: 0.5 m looks 6 m around for neighbours and 15 m along
    // the path.
    dtCrowdAgentParams paramsFor(const NavMeshAgent& a) const {
        dtCrowdAgentParams p{};
        p.radius = std::max(a.radius, 0.05f);
        p.height = std::max(a.height, 0.1f);
        p.maxAcceleration = std::max(a.acceleration, 0.0f);
        p.maxSpeed = std::max(a.speed, 0.0f);
        p.collisionQueryRange = p.radius * 12.0f;
        p.pathOptimizationRange = p.radius * 30.0f;
        p.separationWeight = 2.0f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        // Selects the avoidance set that buildFromTriangles tunes; the two indices must stay the
        // same.
        p.obstacleAvoidanceType = 0;
        p.queryFilterType = 0;
        return p;
    }

    // Stores the raw settings, not the clamped ones. With clamped values a radius of 0 would
    // differ from its stored 0.05 and be sent again every frame.
    void snapshot(AgentSlot& s) {
        const NavMeshAgent& a = *s.agent;
        s.speed = a.speed;
        s.acceleration = a.acceleration;
        s.radius = a.radius;
        s.height = a.height;
    }

    // Puts the agent into the crowd at the mesh point nearest its object.
    bool place(AgentSlot& s) {
        // An agent already in the crowd counts as placed; without a crowd the answer is false.
        if (!crowd || s.index >= 0) return s.index >= 0;
        NavMeshAgent& a = *s.agent;
        // The mesh is searched at the foot of the agent, so the pivot's offset comes off here and
        // is added back when the object is moved.
        Vec3 at = a.transform().position() - Vec3{0, a.baseOffset, 0};
        dtPolyRef ref;
        Vec3 onMesh;
        if (!nearest(at, kNearExtents, ref, onMesh)) {
            if (!s.warnedOffMesh) {
                Log::line("NavMeshAgent on '" + a.gameObject()->name + "' is not on the navigation mesh");
                s.warnedOffMesh = true;
            }
            return false;
        }
        dtCrowdAgentParams p = paramsFor(a);
        float pos[3] = {onMesh.x, onMesh.y, onMesh.z};
        // Gives -1 when the crowd has no free agent left.
        s.index = crowd->addAgent(pos, &p);
        if (s.index < 0) {
            if (!s.warnedOffMesh) Log::line("NavMeshAgent on '" + a.gameObject()->name + "': the crowd is full");
            s.warnedOffMesh = true;
            return false;
        }
        snapshot(s);
        a.transform().setPosition(onMesh + Vec3{0, a.baseOffset, 0});
        // Read back from the transform, so that rounding there is not taken for a move by game
        // code.
        s.lastWritten = a.transform().position();
        s.requested = false;
        // A new crowd agent has no target, so a destination set earlier, or held before a warp or
        // rebuild, is handed over now.
        if (a.hasDestination_ && !a.stopped_) request(s, true);
        return true;
    }

    // Leaves the crowd but stays registered; the destination remains in the agent for the next
    // place.
    void unplace(AgentSlot& s) {
        if (crowd && s.index >= 0) crowd->removeAgent(s.index);
        s.index = -1;
        s.requested = false;
    }

    // Hands the destination to the crowd, unless it is close to what the crowd already has.
    bool request(AgentSlot& s, bool force) {
        NavMeshAgent& a = *s.agent;
        dtPolyRef ref;
        Vec3 target;
        // The small box is tried first and the large one just when it finds nothing. A destination
        // 10 m beyond the edge of the mesh fails the first search and can succeed in the second.
        if (!nearest(a.destination_, kNearExtents, ref, target) && !nearest(a.destination_, kFarExtents, ref, target)) {
            if (!s.warnedTarget) {
                Log::line("NavMeshAgent on '" + a.gameObject()->name + "': no navigation mesh near the destination");
                s.warnedTarget = true;
            }
            return false;
        }
        // The destination is reachable for the search, but there is nothing to move now.
        // stopChanged or place hands it over later.
        if (s.index < 0 || a.stopped_) return true;
        // Measured from the target last handed over, so small moves add up: at 0.25 m, a target
        // creeping 0.1 m per call is asked again at 0.3 m. A distance of 0 or less lets each call
        // through.
        if (!force && s.requested && distance(target, s.requestedTarget) < std::max(0.0f, owner->retargetDistance))
            return true;
        float pos[3] = {target.x, target.y, target.z};
        if (!crowd->requestMoveTarget(s.index, ref, pos)) return false;
        s.requested = true;
        s.requestedTarget = target;
        return true;
    }

    // Stops the agent without taking it out of the crowd, where others still see it. Resetting the
    // target does not clear the velocities, and the agent would coast on with them.
    void hold(AgentSlot& s) {
        if (!crowd || s.index < 0) return;
        crowd->resetMoveTarget(s.index);
        dtCrowdAgent* ag = crowd->getEditableAgent(s.index);
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
        dtVset(ag->dvel, 0, 0, 0);
        s.requested = false;
    }

    // Way back to retargetDistance, which request reads; set by the NavWorld constructor.
    NavWorld* owner = nullptr;
};

NavWorld::NavWorld() : impl_(std::make_unique<Impl>()) { impl_->owner = this; }

NavWorld::~NavWorld() {
    // Agents may outlive the service. With slot_ cleared, their later calls take the path for an
    // agent without a slot instead of following a dangling pointer.
    for (auto& s : impl_->slots)
        if (s->agent) s->agent->slot_ = nullptr;
}

bool NavWorld::hasMesh() const { return impl_->mesh != nullptr; }

int NavWorld::polygonCount() const {
    if (!impl_->mesh) return 0;
    const dtNavMesh* m = impl_->mesh;
    int n = 0;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        // Tile places that are not in use have no header.
        const dtMeshTile* t = m->getTile(i);
        if (t && t->header) n += t->header->polyCount;
    }
    return n;
}

bool NavWorld::nearestPoint(Vec3 p, Vec3 halfExtents, Vec3& out) const {
    float e[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtPolyRef ref;
    return impl_->nearest(p, e, ref, out);
}

bool NavWorld::build(World& world) {
    // Set even if the build fails, so that add does not start a new one for every agent that is
    // enabled.
    impl_->triedBuild = true;
    std::vector<Vec3> verts;
    std::vector<int> tris;
    for (Collider* c : world.findObjectsOfType<Collider>()) {
        if (!c->isActiveAndEnabled() || c->isTrigger || !c->navigationStatic) continue;
        // Characters and bodies move, while the mesh is fixed once built; they would leave holes
        // where they happened to stand.
        if (dynamic_cast<CharacterController*>(c) || c->GetComponent<Rigidbody>()) continue;
        // Whatever its shape, a collider goes in as the oriented box of its half extents.
        addBox(c->worldCenter(), c->worldRotation(), c->localHalfExtents(), verts, tris);
    }
    if (tris.empty()) {
        // buildFromTriangles is not reached, so the old mesh has to be dropped here.
        impl_->drop();
        return false;
    }
    return buildFromTriangles(verts, tris);
}

bool NavWorld::buildFromTriangles(const std::vector<Vec3>& vertices, const std::vector<int>& indices) {
    Impl& m = *impl_;
    m.triedBuild = true;
    // The old mesh goes before the input is checked: after a failure there is no mesh, and the
    // agents are off it until a build succeeds.
    m.drop();
    const int nv = int(vertices.size());
    const int nt = int(indices.size() / 3);
    if (nv == 0 || nt == 0) {
        Log::line("Navigation mesh: no walkable geometry");
        return false;
    }
    // Recast uses the indices without a range check, so a bad one would read outside the vertex
    // array.
    for (int i : indices)
        if (i < 0 || i >= nv) {
            Log::line("Navigation mesh: a triangle refers to a missing vertex; nothing built");
            return false;
        }
    std::vector<float> v(std::size_t(nv) * 3);
    for (int i = 0; i < nv; ++i) {
        v[std::size_t(i) * 3] = vertices[std::size_t(i)].x;
        v[std::size_t(i) * 3 + 1] = vertices[std::size_t(i)].y;
        v[std::size_t(i) * 3 + 2] = vertices[std::size_t(i)].z;
    }
    const NavBuildSettings& s = settings;
    // False turns off Recast's logging and timers.
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = std::max(s.cellSize, 0.01f);
    cfg.ch = std::max(s.cellHeight, 0.01f);
    cfg.walkableSlopeAngle = std::clamp(s.agentMaxSlope, 0.0f, 89.0f);
    // Lengths become whole cells, rounded to the careful side: height and radius up, climb down.
    // With 0.25 m cells a radius of 0.6 m is 2.4 cells and becomes 3; with 0.2 m steps a climb of
    // 0.5 m is 2.5 and becomes 2.
    cfg.walkableHeight = int(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = int(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = int(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // Sides become areas in cells: 8 gives 64 cells, which is 4 square metres at 0.25 m.
    cfg.minRegionArea = int(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = int(s.regionMergeSize * s.regionMergeSize);
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // Zero turns the extra height samples off. The default 6 cells of 0.25 m put them 1.5 m apart.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    rcCalcBounds(v.data(), nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Bounds memory and time before the grid is allocated. The product is taken in double because
    // it can overflow an int. At 0.25 m cells, 1000 m by 1000 m is exactly 16 million and still
    // passes.
    if (double(cfg.width) * double(cfg.height) > 16.0e6) {
        Log::line("Navigation mesh: the level is too large for cells of " + std::to_string(cfg.cs) + " m; nothing built");
        return false;
    }

    RecastParts p;
    std::vector<unsigned char> areas(std::size_t(nt), 0);
    bool ok = (p.solid = rcAllocHeightfield()) &&
              rcCreateHeightfield(&ctx, *p.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    if (ok) {
        // Writes the walkable mark just for triangles within the slope, so areas has to start at
        // 0. Steeper ones are still rasterized and act as obstacles.
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, v.data(), nv, indices.data(), nt, areas.data());
        ok = rcRasterizeTriangles(&ctx, v.data(), nv, indices.data(), areas.data(), nt, *p.solid, cfg.walkableClimb);
    }
    if (ok) {
        // This filter can make spans walkable, such as a kerb within the climb height. The two
        // after it take the mark away at ledges and under low ceilings, so they have to run later.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *p.solid);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *p.solid);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *p.solid);
        // Each step needs the result of the one before, and the chain ends at the first failure.
        // Eroding comes before the regions: the mesh shrinks by the agent's radius, so an agent's
        // centre may go right up to its edge.
        ok = (p.chf = rcAllocCompactHeightfield()) &&
             rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *p.solid, *p.chf) &&
             rcErodeWalkableArea(&ctx, cfg.walkableRadius, *p.chf) && rcBuildDistanceField(&ctx, *p.chf) &&
             rcBuildRegions(&ctx, *p.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
             (p.cset = rcAllocContourSet()) &&
             rcBuildContours(&ctx, *p.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *p.cset) &&
             (p.pmesh = rcAllocPolyMesh()) && rcBuildPolyMesh(&ctx, *p.cset, cfg.maxVertsPerPoly, *p.pmesh) &&
             (p.dmesh = rcAllocPolyMeshDetail()) &&
             rcBuildPolyMeshDetail(&ctx, *p.pmesh, *p.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *p.dmesh);
    }
    if (!ok || !p.pmesh || p.pmesh->npolys == 0) {
        Log::line("Navigation mesh: nothing walkable was found");
        return false;
    }
    // Queries only see polygons whose flags pass their filter.
    for (int i = 0; i < p.pmesh->npolys; ++i) {
        if (p.pmesh->areas[i] == RC_WALKABLE_AREA) p.pmesh->areas[i] = 0;
        p.pmesh->flags[i] = kWalkableFlag;
    }
    dtNavMeshCreateParams params{};
    params.verts = p.pmesh->verts;
    params.vertCount = p.pmesh->nverts;
    params.polys = p.pmesh->polys;
    params.polyAreas = p.pmesh->areas;
    params.polyFlags = p.pmesh->flags;
    params.polyCount = p.pmesh->npolys;
    params.nvp = p.pmesh->nvp;
    params.detailMeshes = p.dmesh->meshes;
    params.detailVerts = p.dmesh->verts;
    params.detailVertsCount = p.dmesh->nverts;
    params.detailTris = p.dmesh->tris;
    params.detailTriCount = p.dmesh->ntris;
    // Detour wants these three in metres, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, p.pmesh->bmin);
    rcVcopy(params.bmax, p.pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Log::line("Navigation mesh: the mesh data could not be made (too many vertices?)");
        return false;
    }
    m.mesh = dtAllocNavMesh();
    // With this flag a successful init hands the buffer to the mesh, which frees it along with
    // itself.
    if (!m.mesh || dtStatusFailed(m.mesh->init(data, size, DT_TILE_FREE_DATA))) {
        // Without a mesh object nothing can have taken the buffer over.
        if (!m.mesh) dtFree(data);
        m.drop();
        Log::line("Navigation mesh: could not be set up");
        return false;
    }
    m.query = dtAllocNavMeshQuery();
    m.crowd = dtAllocCrowd();
    // maxAgents is read here, so a change takes effect with the next build.
    if (!m.query || dtStatusFailed(m.query->init(m.mesh, 2048)) || !m.crowd ||
        !m.crowd->init(std::max(maxAgents, 1), std::max(s.agentRadius * 4.0f, 2.0f), m.mesh)) {
        m.drop();
        Log::line("Navigation mesh: the crowd could not be set up");
        return false;
    }
    // Starts from the crowd's defaults and changes four values. Every build makes a new crowd, so
    // this has to be repeated for each.
    dtObstacleAvoidanceParams avoid = *m.crowd->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 1;
    m.crowd->setObstacleAvoidanceParams(0, &avoid);
    m.built = true;
    // Agents that were waiting for a mesh join now. One that cannot be placed does not fail the
    // build.
    for (auto& slot : m.slots) m.place(*slot);
    return true;
}

// The slots stay, as their agents unregister themselves. Clearing both flags lets the next scene
// build its own mesh.
void NavWorld::sceneUnloading(World&) {
    impl_->drop();
    impl_->triedBuild = false;
    impl_->built = false;
}

void NavWorld::sceneBuilt(World& world) {
    // The first agent to wake may already have had the mesh built.
    if (impl_->built) return;
    // A scene without agents is spared the build. triedBuild stays false then, so an agent enabled
    // later still gets a mesh through add.
    if (world.findObjectsOfType<NavMeshAgent>(true).empty() && impl_->slots.empty()) return;
    // Also reached when an agent's early try failed, perhaps because the colliders were not there
    // yet.
    build(world);
}

void NavWorld::add(NavMeshAgent* agent) {
    if (!agent || agent->slot_) return;
    auto slot = std::make_unique<AgentSlot>();
    slot->agent = agent;
    // The slot must be registered before build runs, because build places agents by walking the
    // slots.
    agent->slot_ = slot.get();
    AgentSlot* raw = slot.get();
    impl_->slots.push_back(std::move(slot));
    if (!impl_->mesh && !impl_->triedBuild) {
        build(agent->world());  // places every agent, this one too
        return;
    }
    impl_->place(*raw);
}

void NavWorld::remove(NavMeshAgent* agent) {
    if (!agent || !agent->slot_) return;
    AgentSlot* s = agent->slot_;
    // The crowd agent has to go while the slot still knows its index; the erase below destroys the
    // slot.
    impl_->unplace(*s);
    agent->slot_ = nullptr;
    auto& v = impl_->slots;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const std::unique_ptr<AgentSlot>& p) { return p.get() == s; }), v.end());
}

bool NavWorld::requestDestination(NavMeshAgent* agent) {
    AgentSlot& s = *agent->slot_;
    // place already forwards the destination, so the request after it normally finds the same
    // target and just returns true.
    if (s.index < 0 && !impl_->place(s)) return false;
    return impl_->request(s, false);
}

void NavWorld::stopChanged(NavMeshAgent* agent) {
    AgentSlot& s = *agent->slot_;
    if (agent->stopped_)
        impl_->hold(s);
    else if (agent->hasDestination_)
        impl_->request(s, true);
}

void NavWorld::setVelocity(NavMeshAgent* agent, Vec3 v) {
    AgentSlot& s = *agent->slot_;
    if (!impl_->crowd || s.index < 0) return;
    dtCrowdAgent* ag = impl_->crowd->getEditableAgent(s.index);
    float vel[3] = {v.x, v.y, v.z};
    // Sets the current, the adjusted and the desired velocity together, so that the crowd does not
    // pull the agent straight back to an old one.
    dtVcopy(ag->vel, vel);
    dtVcopy(ag->nvel, vel);
    dtVcopy(ag->dvel, vel);
}

bool NavWorld::warp(NavMeshAgent* agent, Vec3 position) {
    AgentSlot& s = *agent->slot_;
    impl_->unplace(s);
    agent->transform().setPosition(position);
    // If no mesh is near, the object stays at the given position and afterUpdate goes on trying.
    return impl_->place(s);
}

bool NavWorld::onMesh(const NavMeshAgent* agent) const { return agent->slot_ && agent->slot_->index >= 0; }

bool NavWorld::hasPath(const NavMeshAgent* agent) const {
    const AgentSlot* s = agent->slot_;
    if (!impl_->crowd || !s || s->index < 0) return false;
    const dtCrowdAgent* ag = impl_->crowd->getAgent(s->index);
    // Requests still waiting for their path count as well, so asking right after SetDestination
    // does not look like having no path.
    return ag->targetState == DT_CROWDAGENT_TARGET_VALID || ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Adds up the way over the corners the crowd knows, then a straight line to the target. From
// (0,0,0) over (3,0,0) and (3,0,4) to a target at (3,0,4) that is 3 + 4 + 0 = 7. The crowd keeps
// just the next few corners, so a long winding path comes out too short.
float NavWorld::remainingDistance(const NavMeshAgent* agent) const {
    const AgentSlot* s = agent->slot_;
    if (!impl_->crowd || !s || s->index < 0 || !s->requested) return 0.0f;
    const dtCrowdAgent* ag = impl_->crowd->getAgent(s->index);
    Vec3 at{ag->npos[0], ag->npos[1], ag->npos[2]};
    float total = 0.0f;
    for (int i = 0; i < ag->ncorners; ++i) {
        Vec3 c{ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 1], ag->cornerVerts[i * 3 + 2]};
        total += distance(at, c);
        at = c;
    }
    return total + distance(at, s->requestedTarget);
}

int NavWorld::agentCount() const { return int(impl_->slots.size()); }

// Runs in three steps: objects into the crowd, the crowd's own update, results back to the
// objects. With dt at 0 nothing happens, and moves made meanwhile are noticed in the next running
// frame.
void NavWorld::afterUpdate(World&, float dt) {
    Impl& m = *impl_;
    if (!m.crowd || dt <= 0.0f) return;
    for (auto& up : m.slots) {
        AgentSlot& s = *up;
        NavMeshAgent& a = *s.agent;
        if (s.index < 0) {
            m.place(s);
            continue;
        }
        // Moved by game code: the agent jumps there.
        if (distance(a.transform().position(), s.lastWritten) > 0.01f) {
            // Leaving and joining again puts the agent at the mesh point near its new position,
            // and place asks for its destination again.
            m.unplace(s);
            m.place(s);
            continue;
        }
        // Other settings, such as baseOffset and angularSpeed, are read afresh when used and need
        // no copy.
        if (a.speed != s.speed || a.acceleration != s.acceleration || a.radius != s.radius || a.height != s.height) {
            dtCrowdAgentParams p = m.paramsFor(a);
            m.crowd->updateAgentParameters(s.index, &p);
            m.snapshot(s);
        }
    }
    m.crowd->update(dt, nullptr);
    for (auto& up : m.slots) {
        AgentSlot& s = *up;
        if (s.index < 0) continue;
        NavMeshAgent& a = *s.agent;
        const dtCrowdAgent* ag = m.crowd->getAgent(s.index);
        Vec3 v{ag->vel[0], ag->vel[1], ag->vel[2]};
        a.velocity_ = v;
        Transform& t = a.transform();
        t.setPosition(Vec3{ag->npos[0], ag->npos[1], ag->npos[2]} + Vec3{0, a.baseOffset, 0});
        s.lastWritten = t.position();
        Vec3 flat{v.x, 0.0f, v.z};
        // The limit is squared, so it means 0.1 m/s. Slower motion has no steady direction, and
        // the object would twitch.
        if (a.updateRotation && flat.sqrLength() > 0.01f) {
            Quat want = Quat::lookRotation(flat);
            Quat now = t.rotation();
            float gap = angle(now, want);
            float turn = std::max(a.angularSpeed, 0.0f) * dt;
            // Turns by at most this frame's share: at 120 degrees per second and 0.02 s that is
            // 2.4 degrees, or 2.4 / 90 of a quarter turn. Small gaps snap, which also keeps the
            // divisor away from 0.
            t.setRotation(gap <= turn || gap < 1e-3f ? want : slerp(now, want, turn / gap));
        }
    }
}

} // namespace eng
