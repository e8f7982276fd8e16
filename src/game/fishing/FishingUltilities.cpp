/*
 * Chooses which fish bites, by a weighted draw over a zone's list, and looks up fish, rods and
 * baits by name. GetCaughtFish first asks the first-Epic rule what a player may meet, then weighs
 * each admitted fish and draws one in proportion. That rule keeps its state in DataFishing, so a
 * player's call can change stored data, while other anglers neither read nor advance it. A null
 * result means that nothing fits, and callers have to expect it.
 */
#include "game/fishing/FishingUltilities.h"

#include "game/data/DataFishing.h"
#include "game/data/FactoryBait.h"
#include "game/data/FactoryFish.h"
#include "game/data/FactoryRod.h"
#include "game/data/FindRecord.h"
#include "game/data/FishingZone.h"
#include "host/core/Log.h"
#include "host/core/Random.h"

namespace Game {
namespace {

using host::EnumName;
using host::Log;

constexpr int kLandingsBeforeFirstEpic = 10;

// By rarity: how often it bites, and how much luck adds to that.
constexpr float kBaseWeights[] = {30, 20, 10, 6, 4, 2, 1};
// Applied to luck as a percentage, so the same luck raises rare fish by a larger share than common
// ones.
constexpr float kRarityScales[] = {0.2f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 1};

enum class Gate { Open, UpToRare, EpicOnly };

struct Candidate {
    std::shared_ptr<FishData> fish;
    float weight;
};

// A null zone and one without fish are treated alike, so callers may use the zone freely once this
// returns true.
bool HasFish(const FishingZone* area, bool log) {
    if (area && !area->listFishs().empty()) return true;
    if (log) Log::Warning("Fishing Zone is empty!");
    return false;
}

// Arms the first Epic when it is due, and says what the player may meet.
Gate AdvanceFirstEpicRule() {
    if (DataFishing::hasCaughtFirstEpic()) return Gate::Open;
    const int landed = DataFishing::fishCaughtCount();
    // A reference, so arming below writes straight into the stored data.
    int& armedAt = DataFishing::firstEpicTriggerAt();
    // At the tenth landing with nothing armed yet, 10 is stored and the test below matches, giving
    // EpicOnly. While the count stays at 10, further calls give the same answer, until an Epic has
    // been drawn.
    if (landed >= kLandingsBeforeFirstEpic && armedAt == DataFishing::kNotArmed) armedAt = landed;
    return landed == armedAt ? Gate::EpicOnly : Gate::UpToRare;
}

bool Admits(Gate gate, FishRarity rarity) {
    if (gate == Gate::EpicOnly) return rarity == FishRarity::Epic;
    return gate == Gate::Open || rarity <= FishRarity::Rare;
}

float RarityWeight(FishRarity rarity, float luck) {
    const auto rank = static_cast<size_t>(rarity);
    // With luck 50, the first rarity goes from 30 to 30 * (1 + 0.5 * 0.2) = 33, a gain of a tenth,
    // and the last from 1 to 1.5, a gain of half.
    return kBaseWeights[rank] * (1 + luck / 100 * kRarityScales[rank]);
}

void LogOdds(const std::vector<Candidate>& candidates, float total, Gate gate) {
    std::string text = "<color=orange>Fishing Probability:</color>\n";
    for (const auto& [fish, weight] : candidates) {
        text += fmt::format("- {} (Rarity: {}) => <color=yellow>{:.2f}%</color>\n", fish->fishName,
                            EnumName(fish->rality), weight / total * 100);
    }
    if (gate == Gate::EpicOnly) text += "<color=cyan>⚠ Force Epic mode is active for this catch!</color>\n";
    Log::Info("{}", text);
}

// Walks the running sum until it reaches the drawn number. With weights 30, 20 and 10, a draw of
// 45 passes over the first sum, 30, and stops at the second, 50. The list must not be empty, as
// the fallback dereferences its largest element.
std::shared_ptr<FishData> Draw(const std::vector<Candidate>& candidates, float total) {
    const float draw = host::Random().Real(0, total);
    float sum = 0;
    for (const auto& [fish, weight] : candidates) {
        sum += weight;
        if (sum >= draw) return fish;
    }
    return std::ranges::max_element(candidates, {}, &Candidate::weight)->fish;
}

}  // namespace

std::shared_ptr<FishData> FishingUltilities::GetCaughtFish(const FishingZone* area, const BaitData& bait,
                                                           const FishingRodData& rod, Weather weather, FishTime time,
                                                           bool log, bool isPlayer) {
    if (!HasFish(area, log)) return nullptr;
    // Comes after the zone check, so a cast into an empty zone does not touch the first-Epic rule.
    const Gate gate = isPlayer ? AdvanceFirstEpicRule() : Gate::Open;

    std::vector<Candidate> candidates;
    float total = 0;
    for (const std::shared_ptr<FishData>& fish : area->listFishs()) {
        if (!Admits(gate, fish->rality)) continue;
        // The factors multiply, so one that is 0 takes away the fish's whole share, whatever the
        // others say. Luck of rod and bait is added up before it is applied.
        const float weight = fish->GetLocationModifier(*area) * RarityWeight(fish->rality, rod.luck + bait.luck) *
                             bait.GetPreferenceBonus(*fish) * fish->GetWeatherModifier(weather) *
                             fish->GetTimeModifier(time);
        candidates.push_back({fish, weight});
        total += weight;
    }
    // A zone with fish can still end up here, for instance when only an Epic is admitted and it
    // holds none.
    if (candidates.empty()) {
        if (log) Log::Warning("No fish available to be caught.");
        return nullptr;
    }

    if (log) LogOdds(candidates, total, gate);
    std::shared_ptr<FishData> fish = Draw(candidates, total);
    if (gate == Gate::EpicOnly) {
        // Set as soon as the fish is drawn, so the player's next call already finds the gate open.
        DataFishing::hasCaughtFirstEpic() = true;
        if (log) Log::Info("<color=cyan>[Epic fish caught - restrictions lifted!]</color>");
    }
    if (log) {
        Log::Info("<b>Caught Fish:</b> <color=yellow>{}</color> (Rarity: <color=green>{}</color>)", fish->fishName,
                  EnumName(fish->rality));
    }
    return fish;
}

std::shared_ptr<FishData> FishingUltilities::GetRandomFishByRarity(const FishingZone* area, FishRarity targetRarity) {
    if (!HasFish(area, true)) return nullptr;
    // A copy, so that the filter below leaves the zone's own list whole.
    std::vector<std::shared_ptr<FishData>> matches = area->listFishs();
    std::erase_if(matches, [&](const auto& fish) { return fish->rality != targetRarity; });
    if (matches.empty()) {
        Log::Warning("No fish found with rarity: {}", EnumName(targetRarity));
        return nullptr;
    }
    // The upper bound is exclusive, so the index stays within the list. Each match is equally
    // likely: weights, luck and the first-Epic rule play no part here.
    return matches[host::Random().Integer(0, static_cast<int>(matches.size()))];
}

std::shared_ptr<FishData> FishingUltilities::GetFishByName(const CaughtFish& fish) {
    return FindRecord(FactoryFish::fishConfigs(), &FishData::fishName, fish.fishName);
}

std::shared_ptr<FishingRodData> FishingUltilities::GetRodByName(std::string_view name) {
    return FindRecord(FactoryRod::fishingRodConfig(), &FishingRodData::rodName, name);
}

std::shared_ptr<BaitData> FishingUltilities::GetBaitByName(std::string_view name) {
    // Baits are keyed by enum value, so the name is parsed first instead of being compared as
    // text.
    return FindRecord(FactoryBait::baitConfigs(), &BaitData::bait, host::ParseEnum<Bait>(name));
}

}  // namespace Game
