/*
 * Reads the conditions of a mission step from content and puts their values into the step's texts.
 * Every kind has a record of its own, and a condition carries all of them, with its kind choosing
 * the one that counts. Describe reads the records and refuses a condition whose kind lacks
 * something essential. For a text, Parameters picks the record, whose virtual ConvertMissionDes
 * replaces its own placeholder and leaves other text alone.
 */
#include "game/missions/MissionCompletionCondition.h"

#include "game/data/FishData.h"
#include "game/data/FishingRodData.h"
#include "game/data/FishingZone.h"
#include "game/dialog/DialogNodeGraph.h"
#include "game/missions/TargetIdentifier.h"
#include "game/tutorial/TutorialChain.h"
#include "host/content/Assets.h"
#include "host/core/Text.h"
#include "host/scene/Template.h"

namespace Game {
namespace {

using host::ReplaceAll;

// The name of the target, where there is one.
std::string FillTarget(std::string text, std::string_view placeholder, const Target& target) {
    // Without a target the text comes back unchanged, with the placeholder still in it.
    return target ? ReplaceAll(std::move(text), placeholder, target->DisplayName()) : text;
}

}  // namespace

void FishingAmountCompletionCondition::Describe(host::Fields& field) {
    field("amount", amount);
}

std::string FishingAmountCompletionCondition::ConvertMissionDes(std::string text) const {
    // An amount of 3 puts in "3", while 1 puts in nothing. Spaces around the placeholder stay, so
    // the text has to read well either way.
    return ReplaceAll(std::move(text), "{VALUE}", amount == 1 ? std::string() : std::to_string(amount));
}

void ReachLocationCompletionCondition::Describe(host::Fields& field) {
    field("localTargetIdentifier", localTargetIdentifier);
    field("missionTargetType", missionTargetType);
    field("resetPlayerPosition", resetPlayerPosition);
    field("radiusZone", radiusZone);
    // This holds for conditions of every kind, since the record is part of each; the default of 5
    // lets those that leave it out pass.
    field.Check(radiusZone > 0, "radiusZone", "must be positive");
    field("tutorialContactLocal", tutorialContactLocal);
}

std::string ReachLocationCompletionCondition::ConvertMissionDes(std::string text) const {
    return FillTarget(std::move(text), "{LOCAL}", localTargetIdentifier);
}

void WeatherCompletionCondition::Describe(host::Fields& field) {
    field("weather", weather);
}

std::string WeatherCompletionCondition::ConvertMissionDes(std::string text) const {
    // The word comes from the enumerator's name, so renaming one also changes what the player
    // reads.
    return ReplaceAll(std::move(text), "{WEATHER}", host::EnumName(weather));
}

void UseBaitCompletionCondition::Describe(host::Fields& field) {
    field("baitType", baitType);
}

std::string UseBaitCompletionCondition::ConvertMissionDes(std::string text) const {
    return ReplaceAll(std::move(text), "{BAIT}", host::EnumName(baitType));
}

void FishTypeCompletionCondition::Describe(host::Fields& field) {
    field("fishData", fishData);
}

std::string FishTypeCompletionCondition::ConvertMissionDes(std::string text) const {
    // The species is required only when the kind is FishType, so a null here leaves the text as it
    // was.
    return fishData ? ReplaceAll(std::move(text), "{FISH}", fishData->fishName) : text;
}

void TalkingCompletionCondition::Describe(host::Fields& field) {
    field("npcTargetIdentifier", npcTargetIdentifier);
    field("dialog", dialog);
}

std::string TalkingCompletionCondition::ConvertMissionDes(std::string text) const {
    return FillTarget(std::move(text), "{NPC}", npcTargetIdentifier);
}

void CoinAmountFromFishStoreCompletionCondition::Describe(host::Fields& field) {
    field("amount", amount);
}

std::string CoinAmountFromFishStoreCompletionCondition::ConvertMissionDes(std::string text) const {
    // Unlike the amount of fish to land, a 1 is written out here.
    return ReplaceAll(std::move(text), "{VALUE}", std::to_string(amount));
}

void DayAndNightCompletionCondition::Describe(host::Fields& field) {
    field("dayAndNightTypeEnum", dayAndNightTypeEnum);
}

std::string DayAndNightCompletionCondition::ConvertMissionDes(std::string text) const {
    return ReplaceAll(std::move(text), "{DAYNIGHT}", host::EnumName(dayAndNightTypeEnum));
}

void FishTypeNumberCompletionCondition::Describe(host::Fields& field) {
    field("fishingZonesCheck", fishingZonesCheck);
    field("numberType", numberType);
}

std::string FishTypeNumberCompletionCondition::ConvertMissionDes(std::string text) const {
    return ReplaceAll(std::move(text), "{VALUE}", std::to_string(numberType));
}

void OfferedCompletionCondition::Describe(host::Fields& field) {
    // Selects which target fills the text: the person for ActiveNPC, the place for
    // ActiveLocalZone. The other one may be left out.
    field("missionActiveType", missionActiveType);
    field("npcTargetIdentifier", npcTargetIdentifier);
    field("npcDialog", npcDialog);
    field("localTargetIdentifier", localTargetIdentifier);
}

std::string OfferedCompletionCondition::FillOffer(std::string text, std::string_view npcPlaceholder) const {
    // Only one placeholder is filled. With ActiveNPC a "{LOCAL}" in the text stays as it is, and
    // with ActiveLocalZone the person's placeholder does.
    return missionActiveType == MissionActiveType::ActiveNPC
               ? FillTarget(std::move(text), npcPlaceholder, npcTargetIdentifier)
               : FillTarget(std::move(text), "{LOCAL}", localTargetIdentifier);
}

std::string StartMissionChainCompletionCondition::ConvertMissionDes(std::string text) const {
    // The record has no Describe of its own; the inherited one reads all its fields.
    return FillOffer(std::move(text), "{NPC}");
}

void FishRarityCompletionCondition::Describe(host::Fields& field) {
    field("fishRarity", fishRarity);
}

std::string FishRarityCompletionCondition::ConvertMissionDes(std::string text) const {
    // The placeholder is matched letter by letter, so texts must spell it exactly as it stands
    // here.
    return ReplaceAll(std::move(text), "{FISHRATITY}", host::EnumName(fishRarity));
}

void BuyItemCompletionCondition::Describe(host::Fields& field) {
    field("dataRodNeedBuy", dataRodNeedBuy);
}

std::string BuyItemCompletionCondition::ConvertMissionDes(std::string text) const {
    return dataRodNeedBuy ? ReplaceAll(std::move(text), "{NAME}", dataRodNeedBuy->rodName) : text;
}

// This record has no placeholder: it inherits the base's ConvertMissionDes, which returns the text
// untouched.
void FishingZoneCompletionCondition::Describe(host::Fields& field) {
    field("fishingZone", fishingZone);
}

void MinigameCollectionCompletionCondition::Describe(host::Fields& field) {
    // Describe is not virtual, and this one hides the base's. Without the call, the way the
    // minigame starts and its targets would not be read.
    OfferedCompletionCondition::Describe(field);
    field("minigame", minigame);
}

std::string MinigameCollectionCompletionCondition::ConvertMissionDes(std::string text) const {
    // The person goes into "{NAME}" here but into "{NPC}" for a chain, so a text cannot be moved
    // between the two kinds unchanged.
    return FillOffer(std::move(text), "{NAME}");
}

void AmountFishSellCompletionCondition::Describe(host::Fields& field) {
    field("amountSell", amountSell);
}

std::string AmountFishSellCompletionCondition::ConvertMissionDes(std::string text) const {
    return ReplaceAll(std::move(text), "{FISH_AMOUNT}", std::to_string(amountSell));
}

void FishingBattleCompletionCondition::Describe(host::Fields& field) {
    field("npcTargetIdentifier", npcTargetIdentifier);
    field("npcDialogStart", npcDialogStart);
    field("npcDialogStartAgain", npcDialogStartAgain);
    field("battleObject", battleObject);
}

std::string FishingBattleCompletionCondition::ConvertMissionDes(std::string text) const {
    return FillTarget(std::move(text), "{NAME}", npcTargetIdentifier);
}

void MissionCompletionCondition::Describe(host::Fields& field) {
    using enum MissionConditionEnum;
    // Read before the records, because the checks below depend on the kind.
    field.Required("missionConditionEnum", missionConditionEnum);
    // None is the default value, and it is refused even when content writes it out.
    field.Check(missionConditionEnum != None, "missionConditionEnum", "must name a kind");
    field("fishType", fishType);
    // The check passes for any other kind, whatever the record holds. A Weather condition may
    // leave the species out, but a FishType one may not. The later checks that name a kind follow
    // the same pattern.
    field.Check(missionConditionEnum != FishType || fishType.fishData, "fishType", "must name a species");
    field("fishingAmount", fishingAmount);
    field("reachLocation", reachLocation);
    // The player has to be led somewhere, so a place is needed; the tutorial on arrival stays
    // optional.
    field.Check(missionConditionEnum != ReachLocation || reachLocation.localTargetIdentifier, "reachLocation",
                "must name a place");
    field("talkingMission", talkingMission);
    field.Check(missionConditionEnum != Talking || talkingMission.npcTargetIdentifier, "talkingMission",
                "must name a person");
    field("usebait", usebait);
    field("weatherType", weatherType);
    field("coinAmountFishSell", coinAmountFishSell);
    field("dayAndNightCondition", dayAndNightCondition);
    field("fishTypeNumber", fishTypeNumber);
    field("startMissionChain", startMissionChain);
    field("fishRarity", fishRarity);
    field("buyItem", buyItem);
    field.Check(missionConditionEnum != BuyRodItem || buyItem.dataRodNeedBuy, "buyItem", "must name a rod");
    field("fishingZoneCondition", fishingZoneCondition);
    field("minigameCollection", minigameCollection);
    // Looks only at the minigame itself. The person, the dialogue and the place of the offer are
    // not checked.
    field.Check(missionConditionEnum != CollectMinigame || minigameCollection.minigame, "minigameCollection",
                "must name a minigame");
    field("amountFishSell", amountFishSell);
    field("fishingBattle", fishingBattle);
    field.Check(missionConditionEnum != FishingBattle || fishingBattle.battleObject, "fishingBattle",
                "must name a battle");
}

// Returns a reference into this condition, so it must not outlive it. The callers see the base
// type, and the virtual call reaches the right record. A new kind needs its enumerator, a record,
// a line in Describe and a case here; without the case its texts would keep their placeholders.
const MissionCompletionConditionBase& MissionCompletionCondition::Parameters() const {
    // Static, so that the reference returned for None stays valid after the call.
    static const MissionCompletionConditionBase kNone;
    switch (missionConditionEnum) {
        using enum MissionConditionEnum;
        case None: return kNone;
        case FishAmount: return fishingAmount;
        case ReachLocation: return reachLocation;
        case Weather: return weatherType;
        case UseBait: return usebait;
        case FishType: return fishType;
        case Talking: return talkingMission;
        case CoinAmountFishSell: return coinAmountFishSell;
        case DayAndNight: return dayAndNightCondition;
        case FishTypeNumberAtZone: return fishTypeNumber;
        case StartMission: return startMissionChain;
        case FishRarity: return fishRarity;
        case BuyRodItem: return buyItem;
        case FishingZone: return fishingZoneCondition;
        case CollectMinigame: return minigameCollection;
        case AmountFishSell: return amountFishSell;
        case FishingBattle: return fishingBattle;
    }
    // Reached only by a value that matches no case; the empty record then leaves texts unchanged.
    return kNone;
}

}  // namespace Game
