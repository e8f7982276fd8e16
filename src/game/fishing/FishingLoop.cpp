/*
 * Supplies the steps of a catch that a derived angler strings together: rig a rod, throw, pull in,
 * stow. Throw and PullIn are routines that spread their work over frames, while the rest acts at
 * once. The bobber is detached at creation, so its rest position is kept in this object's space
 * and turned back into world space whenever a throw or a pull needs it. For the same reason its
 * activity and lifetime are handled here by hand.
 */
#include "game/fishing/FishingLoop.h"

#include "game/data/DisplayNames.h"
#include "game/data/FactoryPrefab.h"
#include "game/data/FishingRodData.h"
#include "game/fishing/FishingLine.h"
#include "game/fishing/FishingRodTarget.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimator.h"
#include "host/physics/RigidBody.h"
#include "host/scene/Scene.h"

namespace Game {
namespace {

using namespace host;

constexpr float kSwingSeconds = 0.5f;
constexpr float kFlightSag = -0.25f;
constexpr float kFlightSagSeconds = 0.5f;
// How far a throw leans from straight up towards straight ahead.
constexpr float kThrowLean = 0.75f;

constexpr float kPullSeconds = 1;
constexpr float kPullArcHeight = 8;
constexpr float kLineHidesAt = 0.5f;
constexpr Vec3 kMostTumble{30, 900, 30};

}  // namespace

void FishingLoop::Describe(Fields& field) {
    field.Required("character", _character);
    field.Required("fishingRod", _fishingRod);
    field.Required("rodTarget", _rodTarget);
    field.Required("line", _line);
    field("baseForce", baseForce);
}

void FishingLoop::OnCreate() {
    Transform& bobber = _rodTarget->GetTransform();
    // Measured while the bobber still sits where the rig placed it. A throw after the body has
    // moved or turned then starts from the matching place beside the body.
    _rodTagetStartPosition = GetTransform().InverseTransformPoint(bobber.Position());
    bobber.SetParent(nullptr);
}

void FishingLoop::OnDisable() {
    // As the bobber is no child of this object any more, switching this object off would not reach
    // it.
    if (_rodTarget) _rodTarget->GetObject().SetActive(false);
}

void FishingLoop::OnDestroy() {
    if (_rodTarget) _rodTarget->GetObject().Destroy();
}

void FishingLoop::RigRod(const FishingRodData& rod) {
    const Ref<Transform> model = _fishingRod->Find(WithoutSpaces(rod.rodName));
    if (!model) throw Error("there is no model of the rod {}", rod.rodName);
    if (_curRodModel) _curRodModel->SetActive(false);
    _curRodModel = model->GetObject();
    _curRodModel->SetActive(true);
    _line->SetLineStart(model->Child(0), rod.lineColor);
    _character->animator->SetAnimationRod(*_curRodModel);
}

void FishingLoop::ShowTackle(bool show) {
    _fishingRod->GetObject().SetActive(show);
    _rodTarget->GetObject().SetActive(show);
}

Routine FishingLoop::Throw(float force) {
    co_await Seconds(kSwingSeconds);
    _rodTarget->GetObject().SetActive(true);
    // Throw sets a local position, which for a bobber without a parent is the same as the world
    // position passed here.
    _rodTarget->Throw(BobberRestPosition());
    // Now that the bobber is back at the tip, and not where the last throw left it.
    _line->GetObject().SetActive(true);
    _line->SetCurveHeight(kFlightSag, kFlightSagSeconds);
    // A lean of 0.75 mixes one part up with three parts forward, about 18 degrees above the
    // horizontal. Normalizing keeps the lean from weakening the throw: the impulse is exactly
    // baseForce + force long.
    _rodTarget->rb->AddImpulse(Normalized(Lerp(kUp, GetTransform().Forward(), kThrowLean)) * (baseForce + force));
}

Routine FishingLoop::PullIn(Ref<Transform> caught, FishSize size) {
    _rodTarget->StopMovement();
    if (const auto body = caught->GetComponent<RigidBody>()) {
        // A kinematic body ignores torque. The spin is left to physics, while the loop below sets
        // the position anew each frame.
        body->SetKinematic(false);
        body->AddTorqueImpulse(kMostTumble * Vec3{Random().Real(-1, 1), Random().Real(-1, 1), Random().Real(-1, 1)});
    }

    const Vec3 start = caught->Position();
    Transform& bobber = _rodTarget->GetTransform();
    for (float t = 0; t < 1;) {
        // The clamp makes the last pass run at exactly t = 1, which puts the catch in the hands
        // and the bobber at rest, however long that frame was.
        t = Clamp01(t + Time::Delta() / kPullSeconds);
        if (t >= kLineHidesAt) _line->GetObject().SetActive(false);
        // Read anew each frame, so the catch still ends in the hands if the animation or the body
        // moves them meanwhile.
        const Vec3 hands = _character->HandFor(size).Position();
        // The sine lifts the path by the full 8 at t = 0.5 and by nothing at either end.
        caught->SetPosition(Lerp(start, hands, t) + kUp * std::sin(kPi * t) * kPullArcHeight);
        // It blends from the bobber's current place, not from a fixed start, so it closes in
        // faster than t alone would suggest.
        bobber.SetPosition(Lerp(bobber.Position(), BobberRestPosition(), t));
        co_await NextFrame();
    }
}

void FishingLoop::StowLine() {
    _line->SetCurveHeight(0, 0);
    _line->GetObject().SetActive(false);
    _rodTarget->StopMovement();
}

void FishingLoop::ShowSpark(FishRarity rarity) {
    if (_spark) std::exchange(_spark, nullptr)->Destroy();
    if (rarity < FishRarity::Epic) return;
    // Epic takes entry 0 and the next rarity entry 1. The early return above keeps lower rarities
    // from wrapping round in the unsigned subtraction.
    _spark = FactoryPrefab::fishingSparks().at(RanksAboveEpic(rarity))->Instantiate(GetTransform());
}

Vec3 FishingLoop::BobberRestPosition() const {
    return GetTransform().TransformPoint(_rodTagetStartPosition);
}

}  // namespace Game
