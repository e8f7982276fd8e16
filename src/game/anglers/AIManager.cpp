/*
 * Populates the surroundings of the player with anglers and clears away those left behind. Each
 * frame boats are looked after first, then walkers: far ones are dropped and the numbers refilled
 * at places outside the player's near range. Visitors come by delayed routines instead, smart
 * anglers after fishing starts and a show-off after the last one was removed. They all go through
 * Spawn, which adds to the shared list that counting, spacing and removal read. The waypoint map
 * follows the player's island and has to be set before a spawn.
 */
#include "game/anglers/AIManager.h"

#include <algorithm>
#include <span>

#include "game/anglers/AINavmesh.h"
#include "game/anglers/WaypointMap.h"
#include "game/data/Events.h"
#include "game/data/FishingZone.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimator.h"
#include "game/player/Player.h"
#include "game/world/Island.h"
#include "host/nav/PathAgent.h"
#include "host/physics/Physics.h"
#include "host/scene/Scene.h"
#include "kivro/extensions/ExtensionsList.h"

namespace Game {
namespace {

using namespace host;
using Kivro::ExtensionsList::Shuffle;

constexpr int kSpotsLeftFree = 2;
constexpr float kElbowRoom = 2;
// Caps the search for each missing angler; one that finds no place is left for a later frame.
constexpr int kTriesPerAngler = 20;

// Boats come and go further out than walkers, by these factors.
constexpr float kBoatSpawnReach = 1.25f;
// With distances of 30 and 60, boats appear 37.5 to 75 away and go beyond 90, so a new one has
// some room before it is removed.
constexpr float kBoatRemovalReach = 1.5f;
constexpr float kBoatHalfAngle = 75;
constexpr float kWaterSearchRadius = 5;
// A boat angler's casts leave its hands about here, and come down this far ahead, a little to either side. One that
// faced the shore, or a rock, would cast onto it for ever.
constexpr Vec3 kCastFrom{0, 2.2f, 0.6f};
constexpr float kCastReaches[] = {8, 20};
constexpr float kCastSpread = 15;
constexpr float kSeaLevel = 0;

// Of smart anglers, and of show-offs.
constexpr int kMostVisitors = 3;
constexpr Vec2 kSmartDelay{5, 80};
constexpr Vec2 kSmartStay{60, 120};
constexpr double kSmartInterval = 30;
constexpr float kSpotTakenWithin = 1;
constexpr Vec2 kShowOffDelay{25, 45};

constexpr int kLeastReactions = 2;
constexpr int kMostReactions = 3;

Quat AnyHeading() {
    return Euler(0, Random().Real(0, 360), 0);
}

// Equal distances keep their order.
void SortByDistance(auto& items, Vec3 from) {
    std::ranges::stable_sort(items, {},
                             [from](const auto& item) { return glm::distance(item->GetTransform().Position(), from); });
}

}  // namespace

void AIManager::Describe(Fields& field) {
    field("player", _player);
    field.Required("anglerPrefab", _anglerPrefab);
    field("islands", _islands);
    field("sea", sea);
    field("distanceToDestroy", distanceToDestroy);
    field("distanceToRespawn", distanceToRespawn);
    // The two distances bound the ring in which anglers appear; reversed, no spot could pass the
    // range test in KeepWalkers.
    field.Check(distanceToRespawn < distanceToDestroy, "distanceToRespawn", "must be below distanceToDestroy");
    field("numOfNormalAI", _numOfNormalAI);
    field("numOfBoatAI", _numOfBoatAI);
    field("inBoat", inBoat);
}

void AIManager::SpawnBoatAI(Vec3 position, AIType type) {
    if (FollowPlayersIsland()) Spawn(type, {position, AnyHeading()});
}

int AIManager::Count(AIType type) const {
    return static_cast<int>(std::ranges::count_if(_ais, [type](const auto& ai) { return ai && ai->type() == type; }));
}

void AIManager::OnFirstFrame() {
    SpawnFirstAnglers();
    Kivro::StaticBus<Event_Fishing_Start>::Subscribe(this, &AIManager::CheckPlayerFishingState);
    Kivro::StaticBus<Event_AI_CatchBigFish>::Subscribe(this, &AIManager::AICatchBigFishReaction);
    RestartRoutine(_showOffRoutine, SendShowOff());
}

void AIManager::OnFrame() {
    if (!_player) return;
    // Boats go first, because this also refreshes the waypoint map that KeepWalkers reads.
    KeepBoats();
    KeepWalkers();
}

void AIManager::SpawnFirstAnglers() {
    if (!FollowPlayersIsland() || std::ssize(_waypointMap->fishingPos) < _numOfNormalAI) return;

    AIAngler::Waypoints spots = _waypointMap->fishingPos;
    SortByDistance(spots, _player->GetTransform().Position());
    // The nearest spots are given up even if that leaves too few: of 5 spots with 4 anglers
    // wanted, 3 remain, so a warning is logged and 3 anglers appear.
    spots.erase(spots.begin(), spots.begin() + std::min<ptrdiff_t>(kSpotsLeftFree, std::ssize(spots)));
    if (std::ssize(spots) < _numOfNormalAI) Log::Warning("Số lượng AI cần spawn lớn hơn số vị trí có sẵn!");

    Shuffle(spots);
    const auto spawned = static_cast<size_t>(std::clamp<ptrdiff_t>(_numOfNormalAI, 0, std::ssize(spots)));
    for (const Ref<Transform>& spot : std::span(spots).first(spawned)) {
        Spawn(AIType::Normal, {spot->Position(), spot->Rotation()});
    }
}

void AIManager::KeepBoats() {
    RemoveFarAnglers(/*boats=*/true);
    if (FollowPlayersIsland()) TopUp(AIType::Boat, _numOfBoatAI, &AIManager::OpenWaterAhead);
}

void AIManager::KeepWalkers() {
    // Walkers are neither added nor removed while the player stands still or is on no island.
    if (!_player->currentIsland || !_waypointMap || !_player->character->animator->isMoving()) return;

    _candidateSpots.clear();
    for (const Ref<Transform>& spot : _waypointMap->fishingPos) {
        const float distance = DistanceToPlayer(*spot);
        const bool isInRange = distance > distanceToRespawn && distance <= distanceToDestroy;
        if (isInRange && !IsAnyAnglerWithin(kElbowRoom, spot->Position())) _candidateSpots.push_back(spot);
    }
    Shuffle(_candidateSpots);
    RemoveFarAnglers(/*boats=*/false);
    TopUp(AIType::Normal, _numOfNormalAI, &AIManager::NextFreeSpot);
}

void AIManager::RemoveFarAnglers(bool boats) {
    // Emptied entries and anglers without an agent leave the list here with no follow-up, and the
    // loop below can then read the agent of each one that remains.
    std::erase_if(_ais, [](const auto& ai) { return !ai || !ai->agent; });
    const float reach = distanceToDestroy * (boats ? kBoatRemovalReach : 1);
    // Backwards, so that erasing an entry doesn't shift the ones still to be visited.
    for (auto i = std::ssize(_ais) - 1; i >= 0; --i) {
        AINavmesh& ai = *_ais[i];
        if ((ai.type() == AIType::Boat) != boats || DistanceToPlayer(ai.agent->GetTransform()) <= reach) continue;
        Log::Info("Xóa AI [{}])", EnumName(ai.type()));
        // Runs before the erase, so the count in FollowUpRemoval still includes the angler that is
        // leaving.
        FollowUpRemoval(ai.type());
        _ais.erase(_ais.begin() + i);
        ai.GetObject().Destroy();
    }
}

void AIManager::FollowUpRemoval(AIType type) {
    // A restart leaves a single show-off on its way, whereas the waits of smart anglers may run
    // side by side.
    if (type == AIType::SmartShowFish) RestartRoutine(_showOffRoutine, SendShowOff());
    if (type == AIType::Smart && Count(type) < kMostVisitors) StartRoutine(SendSmartAngler());
}

void AIManager::TopUp(AIType type, int target, TryGetSpawnPositionWithRotation provider) {
    for (int missing = target - Count(type); missing > 0; --missing) {
        for (int attempt = 0; attempt < kTriesPerAngler; ++attempt) {
            const std::optional<Pose> pose = (this->*provider)();
            // The spacing is tested here again, since an angler placed earlier in this same frame
            // may stand next to the spot.
            if (!pose || IsAnyAnglerWithin(kElbowRoom, pose->position)) continue;
            Spawn(type, *pose);
            break;
        }
    }
}

std::optional<AIManager::Pose> AIManager::NextFreeSpot() {
    if (_candidateSpots.empty()) return std::nullopt;
    // Refers to the transform in the scene, not to the list entry, so it outlives the pop.
    const Transform& spot = *_candidateSpots.back();
    _candidateSpots.pop_back();
    return Pose{spot.Position(), spot.Rotation()};
}

std::optional<AIManager::Pose> AIManager::OpenWaterAhead() {
    const Vec3 forward = _player->character->GetTransform().Forward();
    const Vec3 direction = Normalized(Euler(0, Random().Real(-kBoatHalfAngle, kBoatHalfAngle), 0) * forward);
    const float distance = Random().Real(distanceToRespawn, distanceToDestroy) * kBoatSpawnReach;
    const Quat rotation = AnyHeading();

    const Vec3 guess = PlayerPosition() + direction * distance;
    // This spares a player who faces inland some dozens of hopeless searches a frame.
    if (IsInsideAnIsland(guess, kWaterSearchRadius)) return std::nullopt;
    const auto water = Navigation::SamplePosition(guess, kWaterSearchRadius, Navigation::Area("Water"));
    // The search may have moved the point by up to 5, so it is tested again, now against the full
    // range of each island.
    if (!water || IsInsideAnIsland(*water, 0) || !FacesWater(*water, rotation)) return std::nullopt;
    return Pose{*water, rotation};
}

// Casts up to six rays, three directions by two distances, from the hands down to sea level; a
// single hit turns the place down.
bool AIManager::FacesWater(Vec3 position, Quat rotation) {
    const Vec3 from = position + rotation * kCastFrom;
    const LayerMask land = LayerMask::MetBy(Layer::Named("Bobber"));
    for (const float yaw : {-kCastSpread, 0.0f, kCastSpread}) {
        for (const float reach : kCastReaches) {
            const Vec3 landing = position + rotation * Euler(0, yaw, 0) * kForward * reach;
            const Vec3 way = Vec3{landing.x, kSeaLevel, landing.z} - from;
            if (Physics::Raycast(from, way, glm::length(way), land, Triggers::Ignore)) return false;
        }
    }
    return true;
}

// Each start of fishing on an island sets off its own wait; whether anyone comes is settled when
// that wait ends.
void AIManager::CheckPlayerFishingState() {
    if (_player && _player->currentIsland) StartRoutine(SendSmartAngler());
}

void AIManager::AICatchBigFishReaction(const Event_AI_CatchBigFish& e) {
    if (!e.Ai) return;
    // A copy, because sorting the list itself would lose its order of creation.
    std::vector<Ref<AINavmesh>> others = _ais;
    std::erase_if(others, [&](const auto& ai) { return !ai || &ai->GetTransform() == e.Ai.Get(); });
    SortByDistance(others, e.Ai->Position());
    const ptrdiff_t reactions = Random().Integer(kLeastReactions, kMostReactions + 1);
    // Fewer react if fewer are there: with one other angler, only that one.
    const auto reacting = static_cast<size_t>(std::clamp<ptrdiff_t>(reactions, 0, std::ssize(others)));
    for (const auto& ai : std::span(others).first(reacting)) {
        ai->ReactionBigFishCatch();
    }
}

Routine AIManager::SendSmartAngler() {
    co_await Seconds(Random().Real(kSmartDelay.x, kSmartDelay.y));
    // Tested after the wait, so when several waits end close together, one arrival turns away the
    // others for 30 seconds. The starting value of -999 lets the very first one through.
    const bool isTooSoon = Time::Now() - _lastSpawnTime < kSmartInterval;
    if (inBoat || isTooSoon || !_waypointMap || Count(AIType::Smart) >= kMostVisitors) co_return;

    const Ref<Transform> start = PickStartPoint();
    const Ref<Transform> target = NearestFreeSpot();
    // Nobody comes while the player is at sea.
    if (!start || !target || !FollowPlayersIsland()) co_return;
    AINavmesh& ai = Spawn(AIType::Smart, {start->Position(), {}});
    ai.Chase(*target);
    ai.StartAutoDestroy(kSmartStay.x, kSmartStay.y);
    _lastSpawnTime = Time::Now();
}

Routine AIManager::SendShowOff() {
    co_await Seconds(Random().Real(kShowOffDelay.x, kShowOffDelay.y));
    if (inBoat || !_waypointMap || Count(AIType::SmartShowFish) >= kMostVisitors) co_return;
    const Ref<Transform> start = PickStartPoint();
    if (start && FollowPlayersIsland()) {
        Spawn(AIType::SmartShowFish, {start->Position(), start->Rotation()}).RunAround(*_player, distanceToDestroy);
    }
}

Ref<Transform> AIManager::PickStartPoint() const {
    AIAngler::Waypoints near = _waypointMap->startPos;
    // A start point at the removal distance or beyond would put the visitor where RemoveFarAnglers
    // could soon take it away.
    std::erase_if(near, [this](const auto& start) { return DistanceToPlayer(*start) >= distanceToDestroy; });
    return near.empty() ? nullptr : Kivro::ExtensionsCollection::GetRandom(near);
}

Ref<Transform> AIManager::NearestFreeSpot() const {
    AIAngler::Waypoints spots = _waypointMap->fishingPos;
    // A spot counts as taken by whoever stands there now, not by an angler still walking to it.
    std::erase_if(spots, [this](const auto& spot) { return IsAnyAnglerWithin(kSpotTakenWithin, spot->Position()); });
    SortByDistance(spots, PlayerPosition());
    return spots.empty() ? nullptr : spots.front();
}

// Also switches the map: away from any island the old map is kept, but an island without one
// clears it.
bool AIManager::FollowPlayersIsland() {
    if (!_player || !_player->currentIsland) return false;
    _waypointMap = _player->currentIsland->waypointMap;
    return bool(_waypointMap);
}

// Needs a map, which the callers have checked. The angler is listed at once, so the next count and
// spacing test include it.
AINavmesh& AIManager::Spawn(AIType type, Pose pose) {
    AINavmesh& ai = *_anglerPrefab->Instantiate(pose.position, pose.rotation, GetTransform()).GetComponent<AINavmesh>();
    ai.Init(type, this, _waypointMap->fishingPos);
    _ais.emplace_back(ai);
    return ai;
}

Vec3 AIManager::PlayerPosition() const {
    return _player->character->GetTransform().Position();
}

float AIManager::DistanceToPlayer(const Transform& place) const {
    return glm::distance(place.Position(), PlayerPosition());
}

bool AIManager::IsAnyAnglerWithin(float distance, Vec3 position) const {
    return std::ranges::any_of(
        _ais, [&](const auto& ai) { return ai && glm::distance(ai->GetTransform().Position(), position) <= distance; });
}

// The margin shrinks the island: with a range of 20 and a margin of 5, a point 14 from the centre
// is inside, while one at 18 is not, since water within 5 of it may lie outside the range.
bool AIManager::IsInsideAnIsland(Vec3 position, float margin) const {
    return std::ranges::any_of(_islands, [&](const Ref<Island>& island) {
        return glm::distance(position, island->CenterPosition()) <= island->IslandRange() - margin;
    });
}

}  // namespace Game
