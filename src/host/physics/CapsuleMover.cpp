#include "host/physics/CapsuleMover.h"

#include "host/physics/CharacterMotor.h"
#include "host/physics/ColliderIndex.h"
#include "host/physics/Contacts.h"

namespace host {
namespace {

// The capsule keeps this far from every surface, so the seams between triangles pass by without touching it.
constexpr float kSkin = 0.01f;
// Limits how far a glancing move is taken back to keep that distance.
constexpr float kLeastIncidence = 0.3f;
constexpr int kMostSlides = 6;
constexpr int kMostPushes = 8;

// How near the ground a falling capsule has landed, and how fast it may then be rising.
constexpr float kLandingReach = 4 * kSkin;
constexpr float kLandingRise = 0.5f;

// The surface behind a touched edge is looked for this far in, and this far above and below.
constexpr float kEdgeInset = 0.02f;
constexpr float kEdgeReach = 0.1f;
// A capsule that has this share of its radius out over a drop, and is moving out at this speed, runs off it instead of
// rolling round the edge.
constexpr float kLedgeOverhang = 0.45f;
constexpr float kLedgeSpeed = 1.5f;

constexpr float kLeastProgress = 1e-4f;

}  // namespace

// The surfaces that one move has met so far.
class CapsuleMover::Walls {
public:
    // What is left of a motion along the new surface, along its crease with an earlier one, or in a corner.
    Vec3 Deflect(Vec3 motion, Vec3 normal) {
        Vec3 result = motion - normal * std::min(glm::dot(motion, normal), 0.0f);
        if (const Vec3* other = FindEntered(result)) {
            result = ProjectOnAxis(motion, Normalized(glm::cross(normal, *other)));
            if (FindEntered(result)) result = {};
        }
        _normals[_count++] = normal;
        return result;
    }

    int Count() const { return _count; }

private:
    const Vec3* FindEntered(Vec3 motion) const {
        for (const Vec3& normal : std::span(_normals).first(_count)) {
            if (glm::dot(motion, normal) < -kLeastProgress * glm::length(motion)) return &normal;
        }
        return nullptr;
    }

    std::array<Vec3, kMostSlides> _normals;
    int _count = 0;
};

CapsuleMover::CapsuleMover(CharacterMotor& motor, bool mayStand)
    : position(motor.Position()),
      velocity(motor.BaseVelocity()),
      _motor(&motor),
      _up(motor.Up()),
      _leastUprightness(std::cos(glm::radians(motor.maxSlope))),
      _mayStand(mayStand) {
    if (mayStand && motor.Ground().isStable) WalkOn(motor.Ground().normal);
}

void CapsuleMover::LeaveOverlaps() {
    // Once lifted out of the ground, the body is never pushed back down into it: in room too low for it, between the
    // ground and a deck above, the two would otherwise push it in turn, the last push might leave it in the ground, and
    // walking on would carry it further in until it fell out beneath. It stands with its head in the deck instead.
    bool isLifted = false;
    for (int push = 0; push < kMostPushes; ++push) {
        const Capsule capsule = _motor->CapsuleAt(position);
        Gap deepest;
        Collider* culprit = nullptr;
        ColliderIndex::Get().ForEachNear(capsule.GetBounds(), [&](Collider& collider) {
            if (!_motor->IsStoppedBy(collider)) return;
            if (const auto gap = collider.GetShape().GapTo(capsule, deepest.distance)) {
                deepest = *gap;
                culprit = &collider;
            }
        });
        if (!culprit) return;

        // Straight up out of the ground, so that a body placed on a slope stays where it was put.
        const Vec3 normal = deepest.normal;
        Vec3 wayOut = IsGentle(normal) ? _up / glm::dot(normal, _up) : normal;
        if (isLifted) wayOut -= _up * std::min(glm::dot(wayOut, _up), 0.0f);
        isLifted = isLifted || IsGentle(normal);
        position += wayOut * (kSkin - static_cast<float>(deepest.distance));
        _motor->_controller->OnDiscreteCollisionDetected(*culprit);
    }
}

void CapsuleMover::Slide(float seconds) {
    Walls walls;
    for (int slide = 0; slide < kMostSlides && !IsZero(velocity); ++slide) {
        const float speed = glm::length(velocity);
        const std::optional<Hit> hit = Advance(velocity / speed, speed * seconds);
        if (!hit) return;
        seconds -= hit->distance / speed;
        Report(*hit);

        if (_mayStand && IsStable(*hit, IsGentle(hit->normal))) {
            // Landing takes away the fall, so that it does not turn into a slide downhill.
            if (!_floorNormal) velocity = Level(velocity);
            WalkOn(hit->normal);
            walls = {};
        } else if (!_floorNormal) {
            GlanceOff(hit->normal, walls);
        } else if (!_isTrial && TryStepUp(*hit, seconds)) {
            return;
        } else {
            WalkAlongWall(hit->normal, walls);
        }
    }
}

Collider* CapsuleMover::Settle() {
    // A steep surface may hide the real ground, so a copy slides on down it.
    CapsuleMover probe = *this;
    Walls walls;
    Vec3 direction = -_up;
    float reach = kLandingReach + (_floorNormal ? _motor->maxStepHeight : 0);
    while (walls.Count() < kMostSlides) {
        const std::optional<Hit> hit = probe.Advance(direction, reach);
        if (!hit) break;
        reach -= hit->distance;
        Grounding found = probe.Judge(*hit);
        direction = Normalized(walls.Deflect(-_up, hit->normal));

        // Wedged between steep faces it can stand too, or it could never jump out.
        const Vec3 creaseNormal = Normalized(_up - direction * glm::dot(_up, direction));
        if (!found.isStable && walls.Count() > 1 && IsGentle(creaseNormal))
            found = {true, true, creaseNormal, hit->point};
        if (!_floorNormal && glm::dot(velocity, found.normal) > kLandingRise) found.isStable = false;

        if (found.isStable || !ground.foundAnyGround) ground = found;
        if (!found.isStable) continue;
        position = probe.position;
        if (!_floorNormal) velocity = Level(velocity);
        WalkOn(ground.normal);
        _motor->_controller->OnGroundHit(*hit);
        return hit->collider;
    }
    return nullptr;
}

std::optional<Hit> CapsuleMover::Advance(Vec3 direction, float distance) {
    const auto stops = [this](Collider& collider) { return _motor->IsStoppedBy(collider); };
    std::optional<Hit> hit = ColliderIndex::Get().Sweep(_motor->CapsuleAt(position), direction, distance, stops);
    if (hit) {
        const float room = hit->distance - kSkin / std::max(-glm::dot(direction, hit->normal), kLeastIncidence);
        distance = hit->distance = room > kLeastProgress ? room : 0;
    }
    position += direction * distance;
    return hit;
}

std::optional<Hit> CapsuleMover::ProbeDown(Vec3 from, float distance) const {
    const auto stops = [this](Collider& collider) { return _motor->IsStoppedBy(collider); };
    return ColliderIndex::Get().Sweep(Capsule::Sphere(from, 0), -_up, distance, stops);
}

void CapsuleMover::Report(const Hit& hit) const {
    if (_isTrial) return;
    Contacts::Get().AddBump(*_motor->_collider, *hit.collider);
    _motor->_controller->OnMovementHit(hit);
}

void CapsuleMover::WalkOn(Vec3 normal) {
    _floorNormal = normal;
    velocity = Normalized(glm::cross(normal, glm::cross(velocity, _up))) * glm::length(velocity);
}

// Seen from above, the wall is the line where it meets the floor. Keeping to that line climbs no steep slope.
void CapsuleMover::WalkAlongWall(Vec3 normal, Walls& walls) {
    const Vec3 floor = *_floorNormal / glm::dot(*_floorNormal, _up);
    const Vec3 heading = walls.Deflect(Level(velocity), Normalized(normal - floor * glm::dot(normal, _up)));
    velocity = heading - _up * glm::dot(heading, floor);
}

void CapsuleMover::GlanceOff(Vec3 normal, Walls& walls) {
    // A steep slope gives a jumper no lift, but a swimmer slides up anything.
    const float lift = glm::dot(ProjectOnPlane(velocity, normal), _up);
    if (_motor->_solvesGround && !IsGentle(normal) && lift > std::max(glm::dot(velocity, _up), 0.0f)) {
        const Vec3 away = Normalized(Level(normal));
        velocity -= away * std::min(glm::dot(velocity, away), 0.0f);
    }
    velocity = walls.Deflect(velocity, normal);
}

// Tries the rest of the move a step higher, and keeps it if it gains ground and comes down on something to stand on.
bool CapsuleMover::TryStepUp(const Hit& obstacle, float seconds) {
    CapsuleMover trial = *this;
    trial._isTrial = true;
    trial.Advance(_up, _motor->maxStepHeight + kSkin);
    trial.WalkOn(_up);
    trial.Slide(seconds);
    const Vec3 moved = trial.position - position;
    if (glm::dot(Level(moved), obstacle.normal) > -kLeastProgress * glm::length(Level(moved)) - kTinyLength)
        return false;

    const std::optional<Hit> landing = trial.Advance(-_up, glm::dot(moved, _up) + kLandingReach);
    if (landing) {
        const Vec3 foothold = _motor->Ground().isStable ? _motor->Ground().point : position;
        const bool isTooHigh = glm::dot(landing->point - foothold, _up) > _motor->maxStepHeight + kSkin;
        if (isTooHigh || !trial.Judge(*landing).isStable) return false;
    }
    position = trial.position;
    velocity = trial.velocity;
    return true;
}

bool CapsuleMover::IsStable(const Hit& hit, bool verdict) const {
    _motor->_controller->ProcessHitStabilityReport(hit, verdict);
    return verdict && glm::dot(hit.normal, _up) > 0;
}

// The capsule's round foot meets an edge at a slant, so what counts there is the surface behind the edge.
Grounding CapsuleMover::Judge(const Hit& hit) const {
    const Vec3 overhang = Level(hit.normal);
    Vec3 normal = hit.normal;
    bool isFirm = IsGentle(normal);
    if (!IsZero(overhang)) {
        const Vec3 outward = Normalized(overhang);
        const auto top = ProbeDown(hit.point - outward * kEdgeInset + _up * kEdgeReach, 2 * kEdgeReach);
        if (top && IsGentle(top->normal)) {
            normal = top->normal;
            const bool isLeaving = glm::dot(overhang - Level(normal), outward) > kLedgeOverhang &&
                                   glm::dot(velocity, outward) > kLedgeSpeed;
            isFirm = (isFirm && !isLeaving) || !IsOverDrop(hit);
        }
    }
    return {true, IsStable(hit, isFirm), normal, hit.point};
}

bool CapsuleMover::IsOverDrop(const Hit& edge) const {
    const Vec3 center = _motor->CapsuleAt(position).a;
    const auto below = ProbeDown(center, glm::dot(center - edge.point, _up) + _motor->maxStepHeight + kEdgeReach);
    return !below || !IsGentle(below->normal);
}

}  // namespace host
