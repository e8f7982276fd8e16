/*
 * Takes a cast from the throw to its result without any input. CastRod starts the throw, and the
 * bobber's first contact leads either to Fishing, which rolls a species and starts the wait and
 * the fight, or to CallCastOff. The fight ends in Failure or Success, and OnEmptyHanded or
 * OnLanded then hands control to the subclass. Rod and bait are drawn once in OnCreate and serve
 * later casts too, while zone and species are set anew at each contact with water.
 */
#include "game/fishing/AutoFishingLoop.h"

#include "game/data/FactoryBait.h"
#include "game/data/FactoryFish.h"
#include "game/data/FactoryRod.h"
#include "game/fishing/Fish.h"
#include "game/fishing/FishingArea.h"
#include "game/fishing/FishingLine.h"
#include "game/fishing/FishingRodTarget.h"
#include "game/fishing/FishingUltilities.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimator.h"
#include "game/world/GameMaster.h"
#include "game/world/TimeManager.h"
#include "game/world/WeatherManager.h"
#include "kivro/extensions/ExtensionsCollection.h"

namespace Game {
namespace {

using namespace host;
using Kivro::ExtensionsCollection::GetRandom;

constexpr Vec2 kFightSeconds{3, 10};
constexpr FishingRodTarget::Struggle kStruggle{0.35f, {0.5f, 0.75f}};
constexpr float kShareLost = 0.25f;
// In case the pull is called off.
constexpr float kLandedFishLifetime = 2;

// A curve height for the line, and the time that the change to it takes.
struct Sag {
    float height;
    float seconds;
};
constexpr Sag kWaiting{1.25f, 0.25f};
constexpr Sag kTaut{0, 0.5f};
constexpr Sag kPulling{-0.5f, 0.25f};

float Draw(Vec2 range) {
    return Random().Real(range.x, range.y);
}

}  // namespace

void AutoFishingLoop::CastRod() {
    CastRod(Draw(kCastForce));
}

void AutoFishingLoop::CastRod(float force) {
    _character->animator->PlayCastRod();
    StartRoutine(Throw(force));
}

void AutoFishingLoop::Fishing(Ref<FishingArea> area) {
    // An area that names no zone is treated like no area: both fall back to SeaZone.
    _fishingZone = area && area->fishingZone ? area->fishingZone : SeaZone();
    _line->SetCurveHeight(kWaiting.height, kWaiting.seconds);
    _curFishData = Roll(_master->weatherManager()->CurrentWeather(), _master->timeManager()->CurrentTime());
    // The roll can come up empty. The cast then ends before any wait, with CurrentFish null.
    if (!_curFishData) return CallCastOff();
    OnRolled(*_curFishData);
    RestartRoutine(_fishingCoroutine, WaitAndFight());
}

std::shared_ptr<FishData> AutoFishingLoop::GetRandomLegendaryFish() {
    auto species = FactoryFish::fishConfigs();
    // The list is a copy, since auto drops a reference, so erasing from it leaves the configured
    // species alone.
    std::erase_if(species, [](const auto& fish) { return fish->rality <= FishRarity::Rare; });
    if (!species.empty()) return GetRandom(species);
    Log::Warning("No fish found with rarity Legend or higher.");
    return nullptr;
}

void AutoFishingLoop::OnCreate() {
    FishingLoop::OnCreate();
    _master = Scene::Find<GameMaster>();
    _curRodData = GetRandom(FactoryRod::fishingRodConfig());
    _curBaitData = GetRandom(FactoryBait::baitConfigs());
    Bobber().firstContact.Add(this, &AutoFishingLoop::OnFirstContact);
}

void AutoFishingLoop::TakeRodOut() {
    _fishingRod->GetObject().SetActive(true);
    RigRod(*_curRodData);
}

void AutoFishingLoop::PutRodAway() {
    // Before there is a rod model nothing is hidden, and line and bobber are left alone as well.
    if (!_curRodModel) return;
    _curRodModel->SetActive(false);
    PutBobberAway();
}

void AutoFishingLoop::PutBobberAway() {
    StowLine();
    Bobber().GetObject().SetActive(false);
}

std::shared_ptr<FishData> AutoFishingLoop::Roll(Weather weather, FishTime time) const {
    return FishingUltilities::GetCaughtFish(_fishingZone.get(), *_curBaitData, *_curRodData, weather, time,
                                            /*log=*/false, /*isPlayer=*/false);
}

void AutoFishingLoop::OnFirstContact(bool isInWater, Ref<FishingArea> area) {
    isInWater ? Fishing(area) : CallCastOff();
}

void AutoFishingLoop::CallCastOff() {
    _character->animator->CantFishingReset();
    OnEmptyHanded();
}

Routine AutoFishingLoop::WaitAndFight() {
    co_await Seconds(Draw(BiteWait()));
    _line->SetCurveHeight(kTaut.height, kTaut.seconds);
    _character->animator->PlayCastHoldingAnimation();

    // Only darts count towards the fight's length, and each by a draw of its own.
    float left = Draw(kFightSeconds);
    // A length of 3 with draws of 0.7 takes five struggles: 2.3, 1.6, 0.9 and 0.2 are left, and
    // then -0.5 ends the fight.
    while (left > 0) {
        co_await Bobber().StruggleOnce(kStruggle);
        left -= Draw(kStruggle.dartSeconds);
    }
    // The outcome is drawn only now and depends on neither the species nor the length of the
    // fight.
    if (Random().Value() < kShareLost) {
        Failure();
    } else {
        co_await Success();
    }
}

void AutoFishingLoop::Failure() {
    _character->animator->FishingFailure();
    OnEmptyHanded();
}

Routine AutoFishingLoop::Success() {
    const Ref<Fish> fish = Fish::Create(_curFishData, Bobber().GetTransform().Position());
    fish->FadeOut(kLandedFishLifetime);
    _character->animator->FishingSuccess();
    _line->SetCurveHeight(kPulling.height, kPulling.seconds);
    co_await PullIn(fish->GetTransform(), _curFishData->size);
    // Starts a second countdown, of zero seconds, so that a fish in hand does not linger until the
    // first one runs out.
    fish->FadeOut(0);
    OnLanded();
}

}  // namespace Game
