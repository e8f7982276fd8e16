/*
 * Carries the awake bodies through one step of a Bullet world. Step applies the forces, loads each
 * body's pose and velocity into a Mover and admits the colliders around it as obstacles; what
 * nothing asked for is pruned, the world advances, and Store hands the results back. Movers and
 * obstacles are kept from step to step while their colliders stay the same. The Dispatcher filters
 * pairs by the colliders' own rules and bends contacts towards the axes that are free.
 */
#include "host/physics/Dynamics.h"

#include <btBulletDynamicsCommon.h>

#include <list>

#include "host/core/Immortal.h"
#include "host/core/Time.h"
#include "host/physics/BulletMath.h"
#include "host/physics/ColliderIndex.h"
#include "host/physics/RigidBody.h"
#include "host/physics/TriangleMesh.h"
#include "host/scene/RunningList.h"

namespace host {
namespace {

constexpr float kObstacleReach = 0.5f;
constexpr float kFriction = 0.75f;
constexpr float kHullMargin = 0.01f;
// A surface that faces a body's free axes less than this cannot push it.
constexpr float kLeastLeverage = 0.01f;

// The library's copy of one collider's shape. A mesh that moves stands in as its convex hull.
class Part {
public:
    Part(Collider& source, bool moves) : collider(source), _built(source.GetShape()) {
        const Vec3 size = _built.size;
        if (_built.kind == Shape::Kind::Capsule) {
            // Bullet's height runs between the centres of the two caps, hence twice the half
            // length in size.y.
            solid = std::make_unique<btCapsuleShape>(size.x, 2 * size.y);
        } else if (_built.kind == Shape::Kind::Box) {
            solid = std::make_unique<btBoxShape>(ToBullet(size));
        } else if (moves) {
            const std::vector<Vec3>& corners = _built.mesh->Vertices();
            solid = std::make_unique<btConvexHullShape>(&corners.front().x, corners.size(), sizeof(Vec3));
            solid->setMargin(kHullMargin);
            solid->setLocalScaling(ToBullet(size));
        } else {
            // The wrapper only points at the mesh's shared tree, which _built keeps alive.
            solid = std::make_unique<btScaledBvhTriangleMeshShape>(&_built.mesh->Tree(), ToBullet(size));
        }
    }

    bool IsCurrent() const {
        if (!collider || !collider->IsRunning() || collider->IsTrigger()) return false;
        const Shape& shape = collider->GetShape();
        // Position and rotation are left out, since they are handed over afresh in each step; it
        // takes a new size or mesh to call for a new solid.
        return shape.size == _built.size && shape.mesh == _built.mesh;
    }

    btTransform Placement() const { return ToBullet(collider->GetShape().center, collider->GetShape().rotation); }

    Ref<Collider> collider;
    std::unique_ptr<btCollisionShape> solid;

private:
    Shape _built;
};

// What the library's objects have in common: the colliders that they stand for.
struct Member {
    bool Blocks(const Collider& other) const {
        return std::ranges::any_of(parts, [&](const Part& part) { return part.collider->Blocks(other); });
    }

    std::vector<Part> parts;
    bool isWanted = false;
};

struct Obstacle : Member {
    btCollisionObject object;
};

// The axes along which either side of a contact can give way.
btVector3 FreedomOf(const btPersistentManifold& contact) {
    btVector3 freedom(0, 0, 0);
    for (const btCollisionObject* side : {contact.getBody0(), contact.getBody1()}) {
        // A plain collision object is no rigid body and adds nothing: a body with Y locked gives
        // (1, 0, 1) against an obstacle, but (1, 1, 1) against a free body.
        if (const btRigidBody* body = btRigidBody::upcast(side)) freedom.setMax(body->getLinearFactor());
    }
    return freedom;
}

// The solver takes no account of locked axes, so a boat would plough through a gentle beach that pushes mostly upwards.
// This makes the beach a wall for it.
void FaceFreeAxes(btPersistentManifold& contact) {
    const btVector3 freedom = FreedomOf(contact);
    // Runs backwards because a removal puts the last point in the freed place.
    for (int i = contact.getNumContacts() - 1; i >= 0; --i) {
        btManifoldPoint& point = contact.getContactPoint(i);
        const btVector3 push = point.m_normalWorldOnB * freedom;
        if (push.length() < kLeastLeverage) {
            contact.removeContactPoint(i);
        } else {
            point.m_normalWorldOnB = push.normalized();
            // Along the turned normal the way out is longer. A normal of (0.6, 0.8, 0) with Y
            // locked leaves a push of length 0.6, so a distance of -0.03 becomes -0.05.
            point.m_distance1 /= push.length();
        }
    }
}

// Finds the contacts that the layer matrix and the bodies' locks allow.
struct Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        const auto& first = *static_cast<const Member*>(a->getUserPointer());
        const auto& second = *static_cast<const Member*>(b->getUserPointer());
        // One blocking pair of parts lets the two members collide as wholes. A mover without parts
        // meets nothing.
        return std::ranges::any_of(first.parts, [&](const Part& part) { return second.Blocks(*part.collider); });
    }

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override {
        // Points that were turned in the last step no longer describe the surface.
        ForEachLockedContact([](btPersistentManifold& contact) { contact.clearManifold(); });
        btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
        ForEachLockedContact(FaceFreeAxes);
    }

    void ForEachLockedContact(void (*visit)(btPersistentManifold&)) {
        for (int i = 0; i < getNumManifolds(); ++i) {
            btPersistentManifold& contact = *getManifoldByIndexInternal(i);
            if (FreedomOf(contact) != btVector3(1, 1, 1)) visit(contact);
        }
    }
};

bool IsAwake(const RigidBody& body) {
    return body.IsSimulated() && !body.IsSleeping();
}

}  // namespace

struct Dynamics::Mover : Member {
    Ref<RigidBody> owner;
    btCompoundShape compound{/*enableDynamicAabbTree=*/false};
    btRigidBody object{1, nullptr, &compound};
};

struct Dynamics::Solver {
    // Gravity comes from RigidBody::ApplyForces; set here as well, it would count twice.
    Solver() { world.setGravity({0, 0, 0}); }

    // Takes out the members that this step did not ask for.
    template <class Members>
    void Prune(Members& members) {
        members.remove_if([this](auto& member) {
            // Clears the mark as it reads it, so each step has to ask again for what it needs.
            if (std::exchange(member.isWanted, false)) return false;
            world.removeCollisionObject(&member.object);
            return true;
        });
    }

    Mover& MoverFor(RigidBody& body) {
        const auto isSolid = [](const Collider* collider) { return !collider->IsTrigger(); };
        const auto isCurrent = [&](const Part& part) { return part.IsCurrent() && part.collider->Body() == &body; };
        for (Mover& mover : movers) {
            if (mover.owner != &body) continue;
            const bool isComplete = std::ssize(mover.parts) == std::ranges::count_if(body._colliders, isSolid);
            // The count reveals a solid collider that has joined, and the parts reveal one that
            // has left or changed. An outdated mover is passed over and gets no mark, so Prune
            // drops it before the simulation runs.
            if (isComplete && std::ranges::all_of(mover.parts, isCurrent)) return mover;
        }

        Mover& mover = movers.emplace_back();
        mover.owner = &body;
        for (Collider* collider : body._colliders) {
            if (!isSolid(collider)) continue;
            const Part& part = mover.parts.emplace_back(*collider, /*moves=*/true);
            // The vector may move its parts as it grows, but the solid stays where it is on the
            // heap, so the compound's pointer holds. Load sets the real transform.
            mover.compound.addChildShape(btTransform::getIdentity(), part.solid.get());
        }
        // Goes through Member because the dispatcher casts the untyped pointer back to exactly
        // that type.
        mover.object.setUserPointer(static_cast<Member*>(&mover));
        // RigidBody decides about sleep itself, so the library must not.
        mover.object.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&mover.object);
        return mover;
    }

    Obstacle& ObstacleFor(Collider& collider) {
        for (Obstacle& obstacle : obstacles) {
            if (obstacle.parts.front().collider == &collider && obstacle.parts.front().IsCurrent()) return obstacle;
        }

        Obstacle& obstacle = obstacles.emplace_back();
        obstacle.object.setCollisionShape(obstacle.parts.emplace_back(collider, /*moves=*/false).solid.get());
        obstacle.object.setUserPointer(static_cast<Member*>(&obstacle));
        obstacle.object.setFriction(kFriction);
        // Obstacles are in the static group and accept every group but that one, so they are never
        // paired with each other.
        world.addCollisionObject(&obstacle.object, btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
        return obstacle;
    }

    // Lists, because the world keeps the address of each object. They are declared before the
    // world so that it is destroyed first, while the objects and helpers it refers to still exist.
    std::list<Mover> movers;
    std::list<Obstacle> obstacles;

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver impulses;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &impulses, &configuration};
};

Dynamics& Dynamics::Get() {
    static Immortal<Dynamics> dynamics;
    return *dynamics;
}

Dynamics::Dynamics() : _solver(std::make_unique<Solver>()) {}

Dynamics::~Dynamics() = default;

void Dynamics::Step() {
    RunningList<RigidBody>::Get().ForEach([this](RigidBody& body) {
        if (!IsAwake(body)) return;
        body.ApplyForces();
        Load(body, _solver->MoverFor(body));
        AdmitObstacles(body);
    });
    _solver->Prune(_solver->movers);
    _solver->Prune(_solver->obstacles);
    if (_solver->movers.empty()) return;

    // With no substeps the library advances by exactly this time, without saving up a remainder or
    // interpolating.
    _solver->world.stepSimulation(Time::kPhysicsStep, /*maxSubSteps=*/0);
    for (const Mover& mover : _solver->movers) Store(*mover.owner, mover);
}

void Dynamics::Load(RigidBody& body, Mover& mover) {
    const btTransform placement = ToBullet(body._pose.position, body._pose.rotation);
    for (int i = 0; i < std::ssize(mover.parts); ++i) {
        // Children are placed relative to the body's pose, which thereby becomes the compound's
        // centre of mass.
        mover.compound.updateChildTransform(i, placement.inverseTimes(mover.parts[i].Placement()));
    }
    btRigidBody& object = mover.object;
    object.setMassProps(1, ToBullet(body.Inertia()));
    object.setLinearFactor(ToBullet(body.MoveFreedom()));
    object.setAngularFactor(ToBullet(body.TurnFreedom()));
    object.setLinearVelocity(ToBullet(body._velocity));
    object.setAngularVelocity(ToBullet(body._angularVelocity));
    // Comes after the mass and the velocities, because here the library derives the inertia in
    // world axes and copies the velocities it interpolates with.
    object.setCenterOfMassTransform(placement);
    // A body that is held at one height floats, and glides along what it meets.
    object.setFriction(body._locks.Has(RigidBody::Lock::MoveY) ? 0 : kFriction);
    mover.isWanted = true;
}

void Dynamics::AdmitObstacles(RigidBody& body) {
    for (size_t i = 0; i < body._colliders.size(); ++i) {
        Collider& collider = *body._colliders[i];
        Bounds region = collider.GetBounds();
        region.extents += glm::abs(body._velocity) * Time::kPhysicsStep + kObstacleReach;
        ColliderIndex::Get().ForEachNear(region, [&](Collider& other) {
            // Bodies that are awake are in the world as movers already. Sleeping and unsimulated
            // ones count as immovable obstacles for this step.
            if (!collider.Blocks(other) || (other.Body() && IsAwake(*other.Body()))) return;
            Obstacle& obstacle = _solver->ObstacleFor(other);
            obstacle.object.setWorldTransform(obstacle.parts.front().Placement());
            obstacle.isWanted = true;
        });
    }
}

void Dynamics::Store(RigidBody& body, const Mover& mover) {
    body._velocity = FromBullet(mover.object.getLinearVelocity()) * body.MoveFreedom();
    body._angularVelocity = FromBullet(mover.object.getAngularVelocity()) * body.TurnFreedom();
    body.FinishStep(FromBullet(mover.object.getCenterOfMassPosition()), FromBullet(mover.object.getOrientation()));
}

}  // namespace host
