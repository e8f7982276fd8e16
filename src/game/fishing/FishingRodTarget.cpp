/*
 * Moves the bobber through a cast, from free flight to the fish's play under it. Throw hands it to
 * physics, and the first contact that counts freezes it, settles it on water or land and reports
 * once. On water, Patrolling can then run the approach of a shadow, and StartMovementFloat
 * replaces that with an endless struggle. Both work round _floatPosition, which is set on landing
 * in water, so they need such a landing first. StopMovement ends any of these stages and hides
 * everything.
 */
#include "game/fishing/FishingRodTarget.h"

#include "game/data/Events.h"
#include "game/data/FactorySFX.h"
#include "game/data/FishData.h"
#include "game/fishing/FishingArea.h"
#include "game/fishing/FishingLine.h"
#include "game/screens/UINotificationText.h"
#include "host/anim/Animator.h"
#include "host/physics/Collider.h"
#include "host/physics/RigidBody.h"
#include "host/scene/Scene.h"
#include "host/tween/TransformTweens.h"
#include "kivro/audio/AudioManager.h"
#include "kivro/vibration/Vibration.h"

namespace Game {
namespace {

using namespace host;

constexpr float kBuoyancy = 0.25f;
constexpr float kBobSeconds = 0.15f;
constexpr float kSlackSag = 1.1f;
constexpr float kTautSeconds = 0.05f;

// The share of the wait that passes before a shadow shows, and that shadow's size by rarity.
constexpr float kQuietShare = 0.4f;
constexpr float kShadowSizes[] = {1, 1.25f, 1.5f, 2, 2.6f, 3, 3.5f};
constexpr float kShadowSeconds = 0.25f;

// Each pair is a range to draw from.
constexpr Vec2 kRetreatDistance{3, 5};
constexpr Vec2 kRetreatSeconds{0.7f, 0.9f};
constexpr Vec2 kLurkSeconds{0.3f, 0.7f};
constexpr Vec2 kLungeSeconds{0.2f, 0.5f};
constexpr float kCircleSeconds = 0.5f;
constexpr float kNibbleDepth = 0.5f;

constexpr int kMostDips = 3;
constexpr Vec2 kDartDistance{2, 2.5f};
constexpr float kDartTurnSeconds = 0.1f;
constexpr FishingRodTarget::Struggle kPlayersFish{0.5f, {0.35f, 0.55f}};

float Draw(Vec2 range) {
    return Random().Real(range.x, range.y);
}

void Tremble() {
    Kivro::Vibration::Vibrate(Kivro::VibrationType::ImpactLight);
}

}  // namespace

void FishingRodTarget::Describe(Fields& field) {
    field("isPlayer", isPlayer);
    field.Required("rb", rb);
    field.Required("model", _model);
    field.Required("spray", _spray);
    field.Required("surface", _surface);
    field.Required("shadow", _shadow);
    field.Required("wave", _wave);
    field.Required("fishingLine", _fishingLine);
}

void FishingRodTarget::Throw(Vec3 localPos) {
    GetTransform().SetLocalPosition(localPos);
    // Arms the contact test in OnTriggerEnter, which ignores all contacts while this is true.
    canfishing = false;
    rb->SetKinematic(false);
    EnableModel();
    _spray->SetActive(true);
}

void FishingRodTarget::Patrolling(float timePrepare, const FishData& data) {
    // Only routines are stopped here. The rise to the floating height that the landing began is a
    // tween in _move, and is not killed.
    StopAllRoutines();
    StartRoutine(Approach(timePrepare, data.rality));
}

void FishingRodTarget::StartMovementFloat() {
    _fishingLine->SetCurveHeight(0, kTautSeconds);
    // Ends the approach first, or its nibbles and the struggle would both be moving the bobber.
    StopActing();
    StartRoutine(FightTheHook());
    Tremble();
}

Routine FishingRodTarget::StruggleOnce(Struggle struggle) {
    // The upper bound is exclusive, so this draws 1 to 3 dips. Each takes 0.3 seconds, half of it
    // down and half up.
    for (int dips = Random().Integer(1, kMostDips + 1); dips > 0; --dips) {
        co_await MoveToDepth(struggle.dipDepth);
        co_await MoveToDepth(0);
    }

    const Vec3 direction = Normalized(Vec3{Random().Real(-1, 1), 0, Random().Real(-1, 1)});
    // Measured from the resting place, not from where the last dart ended, so repeated darts never
    // carry the bobber further than 2.5 away. The direction has no height, which keeps the target
    // at the water's level.
    const Vec3 target = _floatPosition + direction * Draw(kDartDistance);
    _turn = TweenLookAt(GetTransform(), target, kDartTurnSeconds).SetEase(Ease::OutSine);
    co_await NextFrame();
    _move = TweenPosition(GetTransform(), target, Draw(struggle.dartSeconds)).SetEase(Ease::InOutSine);
    co_await _move;
}

void FishingRodTarget::StopMovement() {
    canfishing = true;  // A throw that is called off reports nothing.
    rb->SetKinematic(true);
    StopActing();
    _model->SetActive(false);
    _shadow->GetObject().SetActive(false);
    _wave->SetActive(false);
}

void FishingRodTarget::OnTriggerEnter(Collider& other) {
    const bool isWater = other.GetObject().Tag() == "Water";
    if (other.IsTrigger() && !isWater) return;  // Such as the reach of a parked boat: there is nothing to land on.
    // The exchange marks the contact as used while testing it, so a bobber that touches water and
    // ground together reports just the first. Triggers turned away above do not use it up.
    if (std::exchange(canfishing, true)) return;
    // Physics has to let go before settling, or gravity would work against the tween that lifts
    // the bobber.
    rb->SetKinematic(true);
    isWater ? SettleOnWater(other.GetComponent<FishingArea>()) : SettleOnLand();
}

void FishingRodTarget::OnCreate() {
    _sStartPos = _shadow->LocalPosition();
    _surfaceOffset = _surface->LocalPosition().y;
}

void FishingRodTarget::OnLateFrame() {
    if (!_model->IsActive()) return;
    const Vec3 position = GetTransform().Position();
    // Follows the bobber sideways but takes its height from the resting place, so dips leave the
    // shadow and the ripples at the water's level.
    _surface->SetPosition({position.x, _floatPosition.y + _surfaceOffset, position.z});
}

void FishingRodTarget::SettleOnWater(Ref<FishingArea> area) {
    // Stored before the report, so that whoever answers it can already read FloatPosition or start
    // a fish.
    _floatPosition = GetTransform().Position() + kUp * kBuoyancy;
    _move = TweenPositionY(GetTransform(), _floatPosition.y, kBobSeconds);
    GetTransform().SetRotation({});
    _shadow->SetLocalPosition(_sStartPos);
    _wave->SetActive(isPlayer);
    Report(true, area);
    Kivro::AudioManager::Play(FactorySFX::waterDetect(), false, GetTransform());
}

void FishingRodTarget::SettleOnLand() {
    _spray->SetActive(false);
    Report(false, nullptr);
    if (!isPlayer) return;
    Log::Info("<color=red>Not in Water</color>");
    UINotificationText::Push("Oops! There's no water here. Try another spot!");
}

void FishingRodTarget::Report(bool isInWater, Ref<FishingArea> area) {
    if (isPlayer) Kivro::StaticBus<Event_Fishing_Start>::Post({isInWater, area});
    firstContact.Raise(isInWater, area);
}

// Splits the wait into a quiet part and a part with the shadow about. For 10 seconds, nothing
// shows for 4, then rounds of retreat, lurking, lunge and nibble fill the other 6. The end is
// tested only between rounds, so the last one is played out and can overrun by a round's length,
// up to about 2.4 seconds. The routine only acts: it does not announce the bite.
Routine FishingRodTarget::Approach(float seconds, FishRarity rarity) {
    const Vec3 size(kShadowSizes[static_cast<size_t>(rarity)]);
    _shadow->SetLocalScale(size);  // For a bite that comes at once.
    co_await Seconds(seconds * kQuietShare);
    _shadow->GetObject().SetActive(true);
    TweenScale(*_shadow, size, kShadowSeconds).From({});

    const double end = Time::Now() + seconds * (1 - kQuietShare);
    // Drawn once for each approach, so all its retreats go to the same local place.
    const Vec3 back = _sStartPos - kForward * Draw(kRetreatDistance);
    while (Time::Now() < end) {
        // Not awaited: the bobber turns while the shadow retreats.
        _turn = TweenEulerAngles(GetTransform(), kUp * Random().Real(0, 360), kCircleSeconds).SetEase(Ease::OutSine);
        co_await MoveShadow("Normal", back, Draw(kRetreatSeconds), Ease::OutSine);
        co_await Seconds(Draw(kLurkSeconds));
        co_await MoveShadow("Swim", _sStartPos, Draw(kLungeSeconds), Ease::InOutSine);
        co_await Nibble();
    }
}

Routine FishingRodTarget::Nibble() {
    Tremble();
    _fishingLine->SetCurveHeight(0, kTautSeconds);
    co_await MoveToDepth(kNibbleDepth);
    _fishingLine->SetCurveHeight(kSlackSag, kBobSeconds);
    co_await MoveToDepth(0);
}

Routine FishingRodTarget::FightTheHook() {
    _shadow->GetObject().SetActive(true);
    MoveShadow("Swim", _sStartPos, kShadowSeconds, Ease::Linear);
    // Never returns by itself. StopActing ends it, by way of StopMovement or another
    // StartMovementFloat.
    for (;;) co_await StruggleOnce(kPlayersFish);
}

// Depth counts down from the resting height, so 0 brings the bobber back up. The tween is returned
// for callers to await, and kept in _move for StopActing to kill.
Tween FishingRodTarget::MoveToDepth(float depth) {
    return _move = TweenPositionY(GetTransform(), _floatPosition.y - depth, kBobSeconds)
                       .SetEase(depth > 0 ? Ease::InOutSine : Ease::Linear);
}

Tween FishingRodTarget::MoveShadow(std::string_view state, Vec3 place, float seconds, Ease ease) {
    _shadow->Child(0).GetComponent<Animator>()->Play(state);
    return _shadowMove = TweenPosition(*_shadow, place, seconds, Space::Local).SetEase(ease);
}

// Tweens run apart from the routines that started them, so each kept one is killed as well.
// Otherwise the bobber or its shadow would glide on after the stop.
void FishingRodTarget::StopActing() {
    StopAllRoutines();
    _move.Kill();
    _turn.Kill();
    _shadowMove.Kill();
}

}  // namespace Game
