/*
 * Runs the pause between casts that all kinds of angler share. When a cast has ended, a wait of
 * random length starts, longer after a catch than after a miss; then Fishing sets the pose and
 * leaves the cast itself to the derived class through EnterFishing.
 */
#include "game/anglers/AIAngler.h"

#include "game/anglers/AIFishingController.h"
#include "game/anglers/AIManager.h"
#include "game/fishing/FishingStreak.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimator.h"
#include "host/scene/Scene.h"

namespace Game {
namespace {

constexpr host::Vec2 kSecondsAfterMiss{5, 7};
constexpr host::Vec2 kSecondsAfterCatch{7, 12};

}  // namespace

void AIAngler::Describe(host::Fields& field) {
    field("character", _character);
    field("aiFishing", _aiFishing);
    field("fishingNotice", _fishingNotice);
}

void AIAngler::Init(AIType type, host::Ref<AIManager> manager, Waypoints wp) {
    _type = type;
    _aiManager = manager;
    waypoints = std::move(wp);
}

void AIAngler::Fishing() {
    if (!_aiFishing) return;
    _character->DisableFish();
    // First, since the rod only swings in this pose.
    _character->animator->SetState(CharacterAnimator::kRodOut);
    EnterFishing();
}

void AIAngler::ResetFishing() {
    WaitForNextCast(kSecondsAfterMiss);
}

void AIAngler::WaitForNextCast(host::Vec2 seconds) {
    // Restarting keeps a single wait pending, so two reports in a row lead to one cast, not two.
    RestartRoutine(_behaviorCoroutine, AIIdleFishing(host::Random().Real(seconds.x, seconds.y)));
}

void AIAngler::WaitAfterCatch() {
    WaitForNextCast(kSecondsAfterCatch);
}

host::Routine AIAngler::AIIdleFishing(float time) {
    _isStartFishing = false;
    co_await host::Seconds(time);
    _isStartFishing = true;
    Fishing();
}

}  // namespace Game
