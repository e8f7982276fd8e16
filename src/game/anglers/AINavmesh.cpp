/*
 * Drives an angler through four states: idle, chase, fishing and showing a fish. Init builds the
 * state machine and sets some types fishing at once; Chase starts a walk, and the chase state's
 * completion event brings the angler back to idle. RunAround runs a routine that strings walks
 * together and another that removes the object after a delay. _curShowData hands the fish to the
 * show state, so it is set before that state is entered.
 */
#include "game/anglers/AINavmesh.h"

#include "game/anglers/AIBoat.h"
#include "game/anglers/AIFishingController.h"
#include "game/fishing/FishingStreak.h"
#include "game/fishing/ShowOff.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimator.h"
#include "game/player/CharacterRenderer.h"
#include "game/player/Player.h"
#include "host/nav/PathAgent.h"
#include "host/scene/Scene.h"
#include "kivro/extensions/ExtensionsCollection.h"

namespace Game {
namespace {

using namespace host;

// In these ranges x is the least and y the most.
constexpr Vec2 kSecondsToFirstCast{0, 15};
constexpr Vec2 kParadeSeconds{45, 60};
constexpr Vec2 kParadePauseSeconds{1, 2.5f};
// Somebody may be fishing at the spot that a show-off walks up to.
constexpr float kParadeStoppingDistance = 1.5f;

}  // namespace

void AINavmesh::Describe(Fields& field) {
    AIAngler::Describe(field);
    field.Required("agent", agent);
    field.Required("renderer", _renderer);
    field.Required("aiBoat", _aiBoat);
}

// A Smart angler settles down later, in OnChaseComplete, once it has walked to its place.
void AINavmesh::Init(AIType type, Ref<AIManager> manager, Waypoints wp) {
    AIAngler::Init(type, manager, std::move(wp));
    InitStateMachine();
    if (type == AIType::Boat) _aiBoat->ShowRandomBoat();
    if (type == AIType::Boat || type == AIType::Normal) SettleDownToFish();
}

void AINavmesh::Chase(Transform& target) {
    targetChase = target;
    // Settling down to fish turns the agent off, so it is turned on again before it gets a
    // destination.
    agent->SetEnabled(true);
    agent->SetDestination(target.Position());
    _stateMachine.ChangeState(State::Chase);
}

void AINavmesh::RunAround(Player& player, float maxDistance) {
    agent->stoppingDistance = kParadeStoppingDistance;
    StartRoutine(Parade(player, maxDistance));
    StartRoutine(LeaveAfter(Random().Real(kParadeSeconds.x, kParadeSeconds.y), /*logsIt=*/false));
    _curShowData = AutoFishingLoop::GetRandomLegendaryFish();
    // This replaces the chase state that the parade's first walk has entered, so that walk ends
    // without eventChaseComplete.
    _stateMachine.ChangeState(State::ShowFish);
}

// A second call replaces the countdown that the first one started.
void AINavmesh::StartAutoDestroy(float minTime, float maxTime) {
    RestartRoutine(_autoDestroyCoroutine, LeaveAfter(Random().Real(minTime, maxTime), /*logsIt=*/true));
}

void AINavmesh::ReactionBigFishCatch() {
    ShowOff::Exclaim(*_fishingNotice);
    eventReaction.Raise();
    // The exclamation and the event come at every reaction; only an angler between casts also
    // drops its pending cast to show a fake fish.
    if (!IsWaitingToCast()) return;
    _aiFishing->ResetCast();
    _aiFishing->ShowReactionFakeFish();
}

void AINavmesh::ShowFish() {
    if (!_aiFishing->CurrentFish()) return;
    _curShowData = _aiFishing->CurrentFish();
    // This type only remembers the fish: it neither enters the show state nor waits for another
    // cast.
    if (_type == AIType::SmartShowFish) return;
    _stateMachine.ChangeState(State::ShowFish);
    WaitAfterCatch();
}

void AINavmesh::FishingResultNotice(const FishData& data) {
    ShowOff::Boast(*_fishingNotice, data, GetTransform());
}

// A pending path counts as not arrived, whatever the remaining distance. With a stopping distance
// of 1.5, an angler 1.4 from the end has arrived and one 1.6 away has not.
bool AINavmesh::IsAtDestination() const {
    return !agent->IsPathPending() && agent->RemainingDistance() <= agent->stoppingDistance;
}

void AINavmesh::OnFirstFrame() {
    _renderer->SetRandomSkin();
}

void AINavmesh::InitStateMachine() {
    _stateChase.eventComplete.Add(this, &AINavmesh::OnChaseComplete);
    _stateMachine.AddState(State::Idle, _stateIdle);
    _stateMachine.AddState(State::Chase, _stateChase);
    _stateMachine.AddState(State::Fishing, _stateFishing);
    _stateMachine.AddState(State::ShowFish, _stateShowFish);
    Idle();
}

void AINavmesh::OnChaseComplete() {
    // Listeners hear of the arrival before the state changes to idle.
    eventChaseComplete.Raise();
    Idle();
    if (_type == AIType::Smart) SettleDownToFish();
}

void AINavmesh::SettleDownToFish() {
    agent->SetEnabled(false);
    _aiFishing->FishingInit();
    _character->animator->SetState(CharacterAnimator::kRodOut);
    WaitForNextCast(kSecondsToFirstCast);
}

bool AINavmesh::IsWaitingToCast() const {
    return !_isStartFishing && _type != AIType::SmartShowFish && CurrentState() != State::Chase;
}

// Reads the player's position anew for every leg, so the parade follows a player who moves. It
// ends when the player is gone or no spot is near enough.
Routine AINavmesh::Parade(Ref<Player> player, float maxDistance) {
    const auto isOnMesh = [this] { return agent->IsOnMesh(); };
    const auto hasArrived = [this] { return IsAtDestination(); };
    while (player) {
        const Vec3 audience = player->character->GetTransform().Position();
        // A copy is thinned out, so the next leg can choose from the full list again.
        Waypoints near = waypoints;
        std::erase_if(near, [&](const auto& spot) { return glm::distance(spot->Position(), audience) > maxDistance; });
        if (near.empty()) co_return;

        Chase(*Kivro::ExtensionsCollection::GetRandom(near));
        co_await Until(isOnMesh);
        co_await Until(hasArrived);
        _character->animator->SetVelocity(0);  // The first walk is not made in Chase, whose end would do this.
        co_await Seconds(Random().Real(kParadePauseSeconds.x, kParadePauseSeconds.y));
    }
}

Routine AINavmesh::LeaveAfter(float seconds, bool logsIt) {
    co_await Seconds(seconds);
    if (logsIt) Log::Info("[AI] {} tự động bị Destroy sau {} giây", Name(), seconds);
    GetObject().Destroy();
}

}  // namespace Game
