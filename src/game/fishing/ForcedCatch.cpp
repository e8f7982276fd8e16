/*
 * Makes a mission's fish bite once enough other fish have been landed. ChangeStep draws the wait,
 * Choose compares it with the count before a catch and notes in canForceSpawn whether it forced
 * one, and CountLanded or CountLost settles the outcome. Choose has to run before CountLanded,
 * which relies on that flag. A fishTime of 0 turns the help off for all of them.
 */
#include "game/fishing/ForcedCatch.h"

#include "game/data/FishData.h"
#include "game/fishing/FishingUltilities.h"
#include "game/missions/DataMission.h"
#include "game/missions/FactoryMission.h"
#include "host/core/Log.h"
#include "host/core/Random.h"

namespace Game {
namespace {

// By rarity: the landed fish that come before a forced one, without the charm and with it.
constexpr struct {
    int fewest = 0;
    int most = 0;
    int charmed = 0;
} kWaits[] = {{}, {}, {3, 6, 1}, {7, 9, 3}, {15, 19, 5}, {25, 29, 10}, {}};

// What a step's first condition asks for: a rarity, and perhaps one species of it.
struct Wish {
    FishRarity rarity;
    std::shared_ptr<FishData> species;
};

std::optional<Wish> WishOf(host::Ref<const MissionStepData> step) {
    if (!step || step->conditionMissionCompletion.empty()) return std::nullopt;
    const MissionCompletionCondition& first = step->conditionMissionCompletion.front();
    // With no species named, Choose draws any fish of this rarity from the zone.
    if (first.missionConditionEnum == MissionConditionEnum::FishRarity) return Wish{first.fishRarity.fishRarity, {}};
    if (first.missionConditionEnum != MissionConditionEnum::FishType || !first.fishType.fishData) return std::nullopt;
    // The species' own rarity decides which row of kWaits applies.
    return Wish{first.fishType.fishData->rality, first.fishType.fishData};
}

}  // namespace

int ForcedCatch::GetRandomFishTime(FishRarity rarity) {
    const auto& wait = kWaits[static_cast<size_t>(rarity)];
    // The upper bound is exclusive, hence the + 1: the row {3, 6, 1} gives 3 to 6. A row of zeros
    // gives 0.
    return host::Random().Integer(wait.fewest, wait.most + 1);
}

void ForcedCatch::Resume(const std::vector<std::shared_ptr<MissionStepData>>& steps) {
    for (const std::string& id : DataMission::GetIDsMissionDoing()) {
        const std::shared_ptr<MissionChain> chain = FactoryMission::GetMissionChainByID(id);
        if (!chain) continue;
        // Steps are matched by pointer. Chains come in order of id, and the first that shares a
        // step with the list wins.
        const auto step = std::ranges::find_first_of(steps, chain->missionStepDatas);
        if (step == steps.end()) continue;
        _curStep = step->get();
        return;
    }
}

void ForcedCatch::ChangeStep(host::Ref<const MissionStepData> step) {
    const std::optional<Wish> wish = WishOf(step);
    _curStep = wish ? step : nullptr;
    if (wish) fishTime = GetRandomFishTime(wish->rarity);
}

void ForcedCatch::EndStep(host::Ref<const MissionStepData> step) {
    if (!step || step != _curStep) return;
    _curStep = nullptr;
    fishTime = counter = 0;
    canForceSpawn = false;
}

std::shared_ptr<FishData> ForcedCatch::Choose(const FishingZone* zone, bool hasCharm) {
    const std::optional<Wish> wish = WishOf(_curStep);
    if (!wish || fishTime == 0) return nullptr;

    const int charmCount = kWaits[static_cast<size_t>(wish->rarity)].charmed;
    host::Log::Info("{0}-{1}--{2}/{3}{0}", hasCharm ? "True" : "False", counter, fishTime, charmCount);

    std::shared_ptr<FishData> fish;
    // The charm replaces the drawn wait with a fixed one: in the row {3, 6, 1} with 5 drawn, the
    // fish is due after 1 landed fish instead of 5.
    if (counter >= (hasCharm ? charmCount : fishTime)) {
        fish = wish->species ? wish->species : FishingUltilities::GetRandomFishByRarity(zone, wish->rarity);
    }
    // A zone without the rarity gives null. The flag then stays false, so CountLanded goes on
    // counting and the next Choose tries again.
    canForceSpawn = fish != nullptr;
    return fish;
}

bool ForcedCatch::CountLanded() {
    if (fishTime == 0) return false;
    ++counter;
    if (canForceSpawn) fishTime = counter = 0;
    return canForceSpawn;
}

void ForcedCatch::CountLost() {
    if (fishTime == 0) return;
    counter = 0;
    // A loss restarts the count but halves the wait: 9 becomes 4, then 2, then 1. It stops at 1
    // because 0 would turn the help off.
    fishTime = std::max(fishTime / 2, 1);
}

}  // namespace Game
