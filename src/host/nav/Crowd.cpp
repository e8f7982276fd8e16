/*
 * Moves the agents over the navigation mesh with Detour's crowd. In a frame, Update admits agents
 * to the crowd, plans for those that wait, advances the crowd in fixed steps and shows the agents
 * between their last two steps. Routes come from TiledMesh and go straight into an agent's
 * corridor. The crowd points into the mesh and agents hold slots in the crowd, so StartOver takes
 * them down in the order agents, crowd, mesh; the last two are made again when next asked for.
 */
#include "host/nav/Crowd.h"

#include <glm/gtc/type_ptr.hpp>

#include "host/core/Time.h"
#include "host/physics/ColliderIndex.h"
#include "host/scene/RunningList.h"

namespace host {
namespace {

constexpr float kStepSeconds = 0.05f;
constexpr int kMostAgents = 256;
constexpr float kWidestAgent = 1;
constexpr float kAgentHeight = 2;
constexpr float kNeighbourRangeInRadii = 6;
constexpr float kShortcutRange = 15;

// How far from the mesh an agent or its destination may be, and how far from the mesh the real ground.
constexpr float kMeshReach = 4;
constexpr float kGroundReach = 1;

// A path stays pending while the tiles along it are baked, a few in each frame.
constexpr int kTilesPerFrame = 2;
// Plan bakes a margin of 10 around start and goal, and widens it by 20 after a try that falls
// short: 10, 30, 50 and so on to 170, where a partial route will do.
constexpr float kDetourStep = 20;
constexpr float kWidestDetour = 160;

constexpr float kArrivalDistance = 0.15f;
// This near its goal an agent stops giving way, and before long makes do with where it is, since the place may be
// taken.
constexpr float kNearGoal = 2;
constexpr float kPatienceSeconds = 3;

// Two agents that meet in a narrow place would push for ever, so one that is held up makes itself thin for a moment.
constexpr float kHeldUpShareOfSpeed = 0.2f;
constexpr float kHeldUpSeconds = 1;
constexpr float kSqueezeSeconds = 1;
constexpr float kSqueezedRadius = 0.01f;

// An empty list gives a mask of 0, which no polygon passes, so such an agent is not admitted.
AreaMask AllowedAreas(const PathAgent& agent) {
    AreaMask allowed;
    for (const std::string& name : agent.areas) allowed.bits |= Navigation::Area(name).bits;
    return allowed;
}

// Looks from 1 above the position to 1 below it, and only at colliders that the surface here
// counts as ground. With no hit, the mesh's own height has to do.
Vec3 OnGround(Vec3 position) {
    const NavSurface* surface = TiledMesh::SurfaceAt(position);
    const auto isGround = [&](const Collider& collider) { return surface && surface->AreaOf(collider) != AreaMask(); };
    const auto hit =
        ColliderIndex::Get().Sweep(Capsule::Sphere(position + kUp * kGroundReach, 0), -kUp, 2 * kGroundReach, isGround);
    return hit ? hit->point : position;
}

// Along the corners in sight, and straight on from there.
float DistanceToGo(const dtCrowdAgent& state) {
    float distance = 0;
    const float* from = state.npos;
    const auto goTo = [&](const float* to) {
        distance += std::hypot(to[0] - from[0], to[2] - from[2]);
        from = to;
    };
    for (int corner = 0; corner < state.ncorners; ++corner)
        goTo(&state.cornerVerts[static_cast<ptrdiff_t>(corner) * 3]);
    goTo(state.corridor.getTarget());
    return distance;
}

RunningList<PathAgent>& Agents() {
    return RunningList<PathAgent>::Get();
}

}  // namespace

Crowd& Crowd::Get() {
    static Immortal<Crowd> crowd;
    return *crowd;
}

TiledMesh& Crowd::Mesh() {
    return _mesh ? *_mesh : _mesh.emplace();
}

void Crowd::StartOver() {
    Agents().ForEach([this](PathAgent& agent) { Dismiss(agent); });
    _filters.clear();
    _steering.reset();
    _mesh.reset();
}

bool Crowd::Admit(PathAgent& agent) {
    const Transform& transform = agent.GetTransform();
    // A local position other than the one Show left means that something else moved the object, so
    // the agent joins again from its new place. The comparison has to be exact, and a moved parent
    // alone does not trigger it.
    if (transform.LocalPosition() != agent._shownPosition) Dismiss(agent);
    if (agent._slot != PathAgent::kNoSlot) return true;

    const AreaMask areas = AllowedAreas(agent);
    const auto spot = Mesh().FindNearest(transform.Position(), kMeshReach, areas);
    if (!spot) return false;
    const dtCrowdAgentParams settings{.radius = agent.radius,
                                      .height = kAgentHeight,
                                      .collisionQueryRange = agent.radius * kNeighbourRangeInRadii,
                                      .pathOptimizationRange = kShortcutRange,
                                      .queryFilterType = static_cast<unsigned char>(FilterSlotFor(areas))};
    agent._slot = Steering().addAgent(&spot->position.x, &settings);
    agent._position = agent._lastPosition = transform.Position();
    agent._shownPosition = transform.LocalPosition();
    // A full crowd answers -1, which is kNoSlot.
    return agent._slot != PathAgent::kNoSlot;
}

void Crowd::Dismiss(PathAgent& agent) {
    if (agent._slot == PathAgent::kNoSlot) return;
    Steering().removeAgent(std::exchange(agent._slot, PathAgent::kNoSlot));
    // The corridor is lost with the slot, but the destination is kept, so a walking agent plans
    // afresh once it is admitted again.
    if (agent.HasPath()) agent._progress = PathAgent::Progress::Planning;
}

void Crowd::Update() {
    int tileAllowance = kTilesPerFrame;
    bool isAnyoneMoving = false;
    Agents().ForEach([&](PathAgent& agent) {
        Guarded(agent, [&] {
            if (!Admit(agent)) return agent.Halt();
            if (agent.IsPathPending()) Plan(agent, tileAllowance);
            // An agent that has just stopped still differs from its last position; one more step
            // evens the two out, so that the blend ends on the final place.
            isAnyoneMoving |= agent._progress != PathAgent::Progress::Idle || agent._position != agent._lastPosition;
        });
    });
    if (!isAnyoneMoving) return;

    _unsteppedSeconds += Time::Delta();
    // With frames of 0.016 s, the fourth brings the sum to 0.064: one step is taken, 0.014 stays
    // over, and agents are shown 0.28 of the way from the last position to the newest.
    while (_unsteppedSeconds >= kStepSeconds) {
        Step();
        _unsteppedSeconds -= kStepSeconds;
    }
    Agents().ForEach([this](PathAgent& agent) {
        if (agent._slot != PathAgent::kNoSlot) agent.Show(_unsteppedSeconds / kStepSeconds);
    });
}

dtCrowd& Crowd::Steering() {
    if (_steering) return *_steering;
    if (!_steering.emplace().init(kMostAgents, kWidestAgent, &Mesh().Native()))
        throw Error("the crowd could not be set up");
    // A coarse search for a free heading is enough for strollers, and several times cheaper.
    dtObstacleAvoidanceParams avoidance = *_steering->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveDepth = 2;
    _steering->setObstacleAvoidanceParams(0, &avoidance);
    return *_steering;
}

int Crowd::FilterSlotFor(AreaMask areas) {
    // The index in _filters is also the number of the crowd's filter, so agents with equal sets
    // share one. A set that is not found gets the next index, which is over the limit once all are
    // taken.
    const auto slot = static_cast<int>(std::ranges::find(_filters, areas) - _filters.begin());
    if (slot == DT_CROWD_MAX_QUERY_FILTER_TYPE) throw Error("agents use too many different sets of areas");
    if (slot == std::ssize(_filters)) _filters.push_back(areas);
    Steering().getEditableFilter(slot)->setIncludeFlags(areas.bits);
    return slot;
}

void Crowd::Plan(PathAgent& agent, int& tileAllowance) {
    dtCrowdAgent& state = StateOf(agent);
    const TiledMesh::Spot start{state.corridor.getFirstPoly(), glm::make_vec3(state.npos)};
    Bounds region{start.position, {}};
    region.Enclose({agent._destination, {}});
    region.extents += agent._detour + kDetourStep / 2;
    // The allowance is shared by all agents in the frame. When it runs out, the agent stays in
    // Planning and carries on next frame with the tiles already baked.
    if (!Mesh().Bake(region, tileAllowance)) return;

    const AreaMask areas = _filters[state.params.queryFilterType];
    const auto goal = Mesh().FindNearest(agent._destination, kMeshReach, areas);
    if (!goal) return Stop(agent);
    const TiledMesh::Route route = Mesh().FindRoute(start, *goal, areas);
    if (route.end.polygon != goal->polygon && agent._detour < kWidestDetour) {
        agent._detour += kDetourStep;
        return;
    }

    Steering().requestMoveTarget(agent._slot, route.end.polygon, &route.end.position.x);
    // The request only sets the target and would have the crowd search for itself. Filling the
    // corridor and then marking the target valid skips that search, so these lines must follow the
    // request. The corridor copies the polygons, which the next FindRoute overwrites.
    state.corridor.setCorridor(state.targetPos, route.polygons.data(), static_cast<int>(route.polygons.size()));
    state.targetState = DT_CROWDAGENT_TARGET_VALID;
    // These corners belong to the previous route, and DistanceToGo below would add them up.
    state.ncorners = 0;
    agent._progress = PathAgent::Progress::Walking;
    agent._remainingDistance = DistanceToGo(state);
    agent._secondsNearGoal = 0;
}

void Crowd::Step() {
    Agents().ForEach([this](PathAgent& agent) {
        if (agent._slot != PathAgent::kNoSlot) Prepare(agent);
    });
    Steering().update(kStepSeconds, nullptr);
    Agents().ForEach([this](PathAgent& agent) {
        if (agent._slot != PathAgent::kNoSlot) Follow(agent);
    });
}

void Crowd::Prepare(PathAgent& agent) {
    dtCrowdAgent& state = StateOf(agent);
    // No faster than it can still brake from.
    const float brakingSpeed = std::sqrt(agent.acceleration * agent.RemainingDistance());
    state.params.maxSpeed = std::min(agent.speed, brakingSpeed);
    state.params.radius = agent._heldUpSeconds > kHeldUpSeconds ? kSqueezedRadius : agent.radius;
    state.params.maxAcceleration = agent.acceleration;
    state.params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS;
    if (state.nneis > 0 && agent._remainingDistance > kNearGoal)
        state.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

void Crowd::Follow(PathAgent& agent) {
    const dtCrowdAgent& state = StateOf(agent);
    const Vec3 position = glm::make_vec3(state.npos);
    agent._lastPosition = agent._position;
    if (agent.HasPath() || !IsZero(glm::make_vec3(state.vel)) || !IsZero(glm::make_vec3(state.disp))) {
        agent._position = OnGround(position);
    }
    agent._velocity = glm::make_vec3(state.vel);
    if (!agent.HasPath()) return;

    CountHoldUp(agent);
    agent._remainingDistance = DistanceToGo(state);
    // This adds up over the whole walk, even if the agent is pushed away in between; only Plan
    // sets it back.
    if (agent._remainingDistance < kNearGoal) agent._secondsNearGoal += kStepSeconds;
    const bool hasArrived = agent._remainingDistance <= std::max(agent.stoppingDistance, kArrivalDistance);
    if (hasArrived || agent._secondsNearGoal > kPatienceSeconds) Stop(agent);
}

void Crowd::CountHoldUp(PathAgent& agent) {
    const float pace = glm::distance(agent._position, agent._lastPosition) / kStepSeconds;
    // At a speed of 3.5, a pace below 0.7 counts. A faster step clears the count until it passes 1
    // s; from then on it runs whatever the pace, so Prepare keeps the agent thin for about a
    // second, and past 2 s it starts again from 0.
    const bool counts = pace < agent.speed * kHeldUpShareOfSpeed || agent._heldUpSeconds > kHeldUpSeconds;
    const bool isOver = agent._heldUpSeconds > kHeldUpSeconds + kSqueezeSeconds;
    agent._heldUpSeconds = counts && !isOver ? agent._heldUpSeconds + kStepSeconds : 0;
}

void Crowd::Stop(PathAgent& agent) {
    Steering().resetMoveTarget(agent._slot);
    // Without this the agent would slide on while the crowd brakes it, and Follow would keep
    // moving it.
    std::ranges::fill(StateOf(agent).vel, 0.0f);
    std::ranges::fill(StateOf(agent).nvel, 0.0f);
    agent.Halt();
}

}  // namespace host
