#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Enums.h"
#include "game/data/Fwd.h"

namespace host {
class Fields;
}

namespace talvenor {
class DialogNodeGraph;
}

namespace Game {

class TargetIdentifier;
class TutorialChain;

enum class MissionConditionEnum {
    None,
    FishAmount,
    ReachLocation,
    Weather,
    UseBait,
    FishType,
    Talking,
    CoinAmountFishSell,
    DayAndNight,
    FishTypeNumberAtZone,
    StartMission,
    FishRarity,
    BuyRodItem,
    FishingZone,
    CollectMinigame,
    AmountFishSell,
    FishingBattle,
};

enum class MissionTargetType { None, Line, Arrow };
enum class MissionDayAndNightType { Day, Night };
// Whether a chain is taken from a person or at a place.
enum class MissionActiveType { ActiveNPC, ActiveLocalZone };

using DialogGraph = std::shared_ptr<talvenor::DialogNodeGraph>;
using Target = std::shared_ptr<TargetIdentifier>;

// The parameters of one kind of condition. Each fills its own placeholder in a step's texts, every time it occurs.
struct MissionCompletionConditionBase {
    virtual ~MissionCompletionConditionBase() = default;
    virtual std::string ConvertMissionDes(std::string textDesInput) const { return textDesInput; }
};

// Land this many fish. With one, "{VALUE}" reads as nothing, for "Land a fish".
struct FishingAmountCompletionCondition : MissionCompletionConditionBase {
    void Describe(host::Fields& field);
    std::string ConvertMissionDes(std::string text) const override;

    int amount = 0;
};

// Get to a place, which is ringed on the ground.
struct ReachLocationCompletionCondition : MissionCompletionConditionBase {
    void Describe(host::Fields& field);
    std::string ConvertMissionDes(std::string text) const override;

    Target localTargetIdentifier;
    MissionTargetType missionTargetType = MissionTargetType::None;
    // Stands the player on the ring's centre on arrival.
    bool resetPlayerPosition = false;
    float radiusZone = 5;
    // Played on arrival; the step ends when it does.
    std::shared_ptr<TutorialChain> tutorialContactLocal;
};

// Holds while the weather is this.
struct WeatherCompletionCondition : MissionCompletionConditionBase {
    void Describe(host::Fields& field);
    std::string ConvertMissionDes(std::string text) const override;

    Weather weather = Weather::All;
};

// Holds once a fish has been landed with bait, of any kind. The kind only names the bait in the texts.
struct UseBaitCompletionCondition : MissionCompletionConditionBase {
    void Describe(host::Fields& field);
    std::string ConvertMissionDes(std::string text) const override;

    Bait baitType = Bait::Empty;
};

// Holds while the latest fish is of this species.
struct FishTypeCompletionCondition : MissionCompletionConditionBase {
    void Describe(host::Fields& field);
    std::string ConvertMissionDes(std::string text) const override;

    std::shared_ptr<FishData> fishData;
};

// Talk to someone, who may hand over the step's rewards.
struct TalkingCompletionCondition : MissionCompletionConditionBase {
    void Describe(host::Fields& field);
    std::string ConvertMissionDes(std::string text) const override;

    Target npcTargetIdentifier;
    DialogGraph dialog;
};

// Earn this many coins at the fish market.
struct CoinAmountFromFishStoreCompletionCondition : MissionCompletionConditionBase {
    void Describe(host::Fields& field);
    std::string ConvertMissionDes(std::string text) const override;

    int amount = 0;
};

// Holds by day (from 6 up to 18) or by night.
struct DayAndNightCompletionCondition : MissionCompletionConditionBase {
    void Describe(host::Fields& field);
    std::string ConvertMissionDes(std::string text) const override;

    MissionDayAndNightType dayAndNightTypeEnum = MissionDayAndNightType::Day;
};

// Discover this many of the species of these zones; a negative number asks for all of them.
struct FishTypeNumberCompletionCondition : MissionCompletionConditionBase {
    void Describe(host::Fields& field);
    std::string ConvertMissionDes(std::string text) const override;

    std::vector<std::shared_ptr<FishingZone>> fishingZonesCheck;
    int numberType = 0;
};

// Something that someone offers, or that starts at a place: a chain or a minigame.
struct OfferedCompletionCondition : MissionCompletionConditionBase {
    void Describe(host::Fields& field);

    MissionActiveType missionActiveType = MissionActiveType::ActiveNPC;
    Target npcTargetIdentifier;
    DialogGraph npcDialog;
    Target localTargetIdentifier;

protected:
    // Names the person in `npcPlaceholder`, or the place in "{LOCAL}", by the way it starts.
    std::string FillOffer(std::string text, std::string_view npcPlaceholder) const;
};

// Take the chain from someone. A chain that starts with one shows in the list only from its second step.
struct StartMissionChainCompletionCondition : OfferedCompletionCondition {
    std::string ConvertMissionDes(std::string text) const override;
};

// Holds while the latest fish is of this rarity, so Common holds before the first catch.
struct FishRarityCompletionCondition : MissionCompletionConditionBase {
    void Describe(host::Fields& field);
    std::string ConvertMissionDes(std::string text) const override;

    FishRarity fishRarity = FishRarity::Common;
};

// Own this rod. One that is owned already ends the step at once.
struct BuyItemCompletionCondition : MissionCompletionConditionBase {
    void Describe(host::Fields& field);
    std::string ConvertMissionDes(std::string text) const override;

    std::shared_ptr<FishingRodData> dataRodNeedBuy;
};

// Holds while the latest fish lives in one of these zones.
struct FishingZoneCompletionCondition : MissionCompletionConditionBase {
    void Describe(host::Fields& field);

    std::vector<std::shared_ptr<FishingZone>> fishingZone;
};

// Pick up every item of a minigame, which starts at once or when someone has been talked to.
struct MinigameCollectionCompletionCondition : OfferedCompletionCondition {
    void Describe(host::Fields& field);
    std::string ConvertMissionDes(std::string text) const override;

    // Holds a CollectionMinigameMission.
    std::shared_ptr<host::Template> minigame;
};

// Sell this many fish at the fish market.
struct AmountFishSellCompletionCondition : MissionCompletionConditionBase {
    void Describe(host::Fields& field);
    std::string ConvertMissionDes(std::string text) const override;

    int amountSell = 1;
};

// Win a fishing battle, offered by someone, and offered again with the second dialogue after a loss.
struct FishingBattleCompletionCondition : MissionCompletionConditionBase {
    void Describe(host::Fields& field);
    std::string ConvertMissionDes(std::string text) const override;

    Target npcTargetIdentifier;
    DialogGraph npcDialogStart;
    DialogGraph npcDialogStartAgain;
    // Holds a FishingBattleControl.
    std::shared_ptr<host::Template> battleObject;
};

// One thing that a step asks of the player. Its kind says which of the records counts; content writes only that one:
//
//     - {missionConditionEnum: FishAmount, fishingAmount: {amount: 3}}
struct MissionCompletionCondition {
    void Describe(host::Fields& field);

    // The record of its kind.
    const MissionCompletionConditionBase& Parameters() const;
    std::string ConvertMissionDes(std::string text) const { return Parameters().ConvertMissionDes(std::move(text)); }

    MissionConditionEnum missionConditionEnum = MissionConditionEnum::None;
    FishTypeCompletionCondition fishType;
    FishingAmountCompletionCondition fishingAmount;
    ReachLocationCompletionCondition reachLocation;
    TalkingCompletionCondition talkingMission;
    UseBaitCompletionCondition usebait;
    WeatherCompletionCondition weatherType;
    CoinAmountFromFishStoreCompletionCondition coinAmountFishSell;
    DayAndNightCompletionCondition dayAndNightCondition;
    FishTypeNumberCompletionCondition fishTypeNumber;
    StartMissionChainCompletionCondition startMissionChain;
    FishRarityCompletionCondition fishRarity;
    BuyItemCompletionCondition buyItem;
    FishingZoneCompletionCondition fishingZoneCondition;
    MinigameCollectionCompletionCondition minigameCollection;
    AmountFishSellCompletionCondition amountFishSell;
    FishingBattleCompletionCondition fishingBattle;
};

}  // namespace Game
