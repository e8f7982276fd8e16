/*
 * Checks the story data as a whole: that its chains can be played in order, are told in every
 * language, use all the parts the game offers and find their people and places in the world. The
 * tests walk from chains to steps to conditions, and small helpers pick out of a condition the
 * dialogues, the target and the placeholder that belong to its kind. Tests that need the game's
 * managers or its world call StartGame first. The current language is shared state, so whatever
 * switches it sets it back to the first language afterwards.
 */
#include <set>

#include "game/battle/FishingBattleControl.h"
#include "game/data/BaitData.h"
#include "game/data/BoatData.h"
#include "game/data/FactoryBait.h"
#include "game/data/FactoryBoat.h"
#include "game/data/FactoryMap.h"
#include "game/data/FishData.h"
#include "game/data/FishingRodData.h"
#include "game/data/FishingZone.h"
#include "game/dialog/ConversationManager.h"
#include "game/dialog/DialogNodeGraph.h"
#include "game/dialog/SentenceNode.h"
#include "game/missions/CollectionMinigameMission.h"
#include "game/missions/FactoryMission.h"
#include "game/missions/ItemCollectionMinigame.h"
#include "game/missions/MissionAttachTargetObject.h"
#include "game/missions/MissionTargetObjectManager.h"
#include "game/missions/TargetIdentifier.h"
#include "game/missions/TicketDataSO.h"
#include "game/missions/ZoneLockMap.h"
#include "game/tutorial/TutorialChain.h"
#include "game/tutorial/TutorialManager.h"
#include "host/content/Assets.h"
#include "host/content/Localization.h"
#include "host/core/Text.h"
#include "host/scene/Template.h"
#include "support/GameTest.h"

using namespace Game;
using namespace host;

namespace {

using Kind = MissionConditionEnum;
using Reward = MissionRewardEnum;
using Chains = std::vector<std::shared_ptr<MissionChain>>;
using talvenor::DialogNodeGraph;
using talvenor::SentenceNode;

constexpr int kMainChains = 12;
constexpr int kSideChains = 4;
// The ten enders and six qualifiers below add up to these sixteen kinds. The story must use
// exactly this many different ones, so a new kind has to enter this count, one of the two lists
// and at least one step.
constexpr int kConditionKinds = 16;
constexpr int kRewardKinds = 8;

// The kinds that end a step by themselves; the others only qualify the catch that a fish count counts.
constexpr Kind kEnders[] = {
    Kind::FishAmount, Kind::CoinAmountFishSell, Kind::AmountFishSell, Kind::FishTypeNumberAtZone, Kind::ReachLocation,
    Kind::Talking,    Kind::StartMission,       Kind::BuyRodItem,     Kind::CollectMinigame,      Kind::FishingBattle};
// Each of these is legal only in a step that also holds a FishAmount condition.
constexpr Kind kQualifiers[] = {Kind::FishType, Kind::FishRarity, Kind::FishingZone,
                                Kind::UseBait,  Kind::Weather,    Kind::DayAndNight};

// The dialogue functions that open a lesson, and the manager's way to play the same lesson.
const std::pair<const char*, void (TutorialManager::*)()> kLessonFunctions[] = {
    {"TutorialFishSell", &TutorialManager::PlayTutorialFirstFishSellOnShop},
    {"TutorialBuyBait", &TutorialManager::PlayTutorialFirstBuyBaitOnShop},
    {"TutorialEquipBait", &TutorialManager::PlayTutorialEquipBait},
    {"TutorialBuyAndEquipBait", &TutorialManager::PlayTutorialBuyBaitAndEquipBait},
    {"TutorialBuyAndUseBoat", &TutorialManager::PlayTutorialBuyAndEquipBoat},
};
// Five of these are also opened by dialogue functions, and the reel lesson is added by hand in the
// test. That leaves PlayTutorialUseBoat and PlayTutorialActiveBuff, whose lessons must be named by
// a step or by a place that the player reaches.
constexpr void (TutorialManager::*kEveryLesson[])() = {&TutorialManager::PlayReelFishTutorial,
                                                       &TutorialManager::PlayTutorialFirstFishSellOnShop,
                                                       &TutorialManager::PlayTutorialFirstBuyBaitOnShop,
                                                       &TutorialManager::PlayTutorialEquipBait,
                                                       &TutorialManager::PlayTutorialBuyAndEquipBoat,
                                                       &TutorialManager::PlayTutorialBuyBaitAndEquipBait,
                                                       &TutorialManager::PlayTutorialUseBoat,
                                                       &TutorialManager::PlayTutorialActiveBuff};
// The dialogues' endings must call exactly these functions, so a new call in a dialogue needs an
// entry here, and an entry that no dialogue calls fails too.
constexpr const char* kFunctions[] = {"EndTalkAgree",          "EndTalkDisagree",   "TutorialFishSell",
                                      "TutorialBuyBait",       "TutorialEquipBait", "TutorialBuyAndEquipBait",
                                      "TutorialBuyAndUseBoat", "FixLightHouse",     "CutsceneShark"};

const Chains& Story() {
    return FactoryMission::missionChainConfigs();
}

// The dialogue that a condition plays, and the person it stands for, if any.
std::vector<std::shared_ptr<DialogNodeGraph>> DialoguesOf(const MissionCompletionCondition& condition) {
    // A condition has a member for every kind, and only the one that matches the enum is read
    // here. A dialogue that is not set stays in the list as null, which lets the step test report
    // it; a battle gives two, for the first start and for starting again.
    switch (condition.missionConditionEnum) {
        case Kind::Talking: return {condition.talkingMission.dialog};
        case Kind::StartMission: return {condition.startMissionChain.npcDialog};
        case Kind::CollectMinigame: return {condition.minigameCollection.npcDialog};
        case Kind::FishingBattle:
            return {condition.fishingBattle.npcDialogStart, condition.fishingBattle.npcDialogStartAgain};
        default: return {};
    }
}

// Answers null for the kinds that have no target, such as FishAmount, and also when the data names
// none, so callers must check before they read it.
std::shared_ptr<TargetIdentifier> TargetOf(const MissionCompletionCondition& condition) {
    switch (condition.missionConditionEnum) {
        case Kind::Talking: return condition.talkingMission.npcTargetIdentifier;
        case Kind::StartMission: return condition.startMissionChain.npcTargetIdentifier;
        case Kind::CollectMinigame: return condition.minigameCollection.npcTargetIdentifier;
        case Kind::FishingBattle: return condition.fishingBattle.npcTargetIdentifier;
        case Kind::ReachLocation: return condition.reachLocation.localTargetIdentifier;
        default: return nullptr;
    }
}

// The endings that a dialogue can reach, by the functions that they call.
std::vector<std::vector<std::string>> EndingsOf(const DialogNodeGraph& graph) {
    // An ending is a sentence with no child node; answer nodes are passed over. Each ending gives
    // its own list, so an offer that can be accepted or declined gives two lists, one for each way
    // out. All nodes of the graph are looked at, without following the links from the start.
    std::vector<std::vector<std::string>> endings;
    for (const auto& node : graph.NodesList) {
        const auto* sentence = dynamic_cast<const SentenceNode*>(node.get());
        if (sentence && !sentence->ChildNode) endings.push_back(sentence->GetExternalFunctionName());
    }
    return endings;
}

bool EndsWith(const DialogNodeGraph& graph, std::string_view function) {
    // One ending that calls the function is enough. Two functions that both pass this check may
    // therefore belong to different endings, as agreeing and disagreeing do.
    return std::ranges::any_of(EndingsOf(graph),
                               [&](const auto& calls) { return std::ranges::count(calls, function); });
}

// Its texts in the project's languages, which must all be there and not all alike.
template <typename Texts>
void ExpectTranslated(const Texts& texts, const std::string& where) {
    // The texts are passed as a function because they must be read anew after each change of
    // language. Some languages may share a wording: "Reef", "Reef" and "Riff" make two distinct
    // texts and pass, while three times "Reef" makes one and fails, as an entry copied into every
    // language would.
    std::set<std::string> distinct;
    for (const std::string& language : Localization::Languages()) {
        Localization::SetCurrentLanguage(language);
        const std::string text = texts();
        EXPECT_FALSE(text.empty()) << where << " in " << language;
        distinct.insert(text);
    }
    // The language outlives this call, so without this the next check would start in the last
    // language of the list.
    Localization::SetCurrentLanguage(Localization::Languages().front());
    EXPECT_GT(distinct.size(), 1u) << where << ": " << *distinct.begin();
}

// The placeholder under which a condition names its person or place in a step's text.
std::string_view PlaceholderOf(const MissionCompletionCondition& condition) {
    // Among the conditions that have a target, the default covers Talking and StartMission.
    switch (condition.missionConditionEnum) {
        case Kind::ReachLocation: return "{LOCAL}";
        case Kind::CollectMinigame:
        case Kind::FishingBattle: return "{NAME}";
        default: return "{NPC}";
    }
}

// The set counts a fish once even if it lives in several zones: zones with A and B, and with B and
// C, give three species.
std::set<std::string> SpeciesOf(const std::vector<std::shared_ptr<FishingZone>>& zones) {
    std::set<std::string> species;
    for (const auto& zone : zones)
        for (const auto& fish : zone->listFishs()) species.insert(fish->fishName);
    return species;
}

class StoryTest : public GameTest {
protected:
    // Conditions of the same kind fall together here, so this tells which kinds a step holds, not
    // how many conditions.
    static std::set<Kind> KindsOf(const MissionStepData& step) {
        std::set<Kind> kinds;
        for (const auto& condition : step.conditionMissionCompletion) kinds.insert(condition.missionConditionEnum);
        return kinds;
    }
};

TEST_F(StoryTest, CatalogueHoldsTwelveMainChainsInOrderAndFourSideChainsThatCanBeTurnedDown) {
    ASSERT_EQ(Story().size(), size_t(kMainChains + kSideChains));
    std::set<std::string> earlier;
    for (size_t i = 0; i < Story().size(); ++i) {
        const MissionChain& chain = *Story()[i];
        SCOPED_TRACE(chain.idChain);
        if (i < kMainChains) {
            EXPECT_EQ(chain.idChain, fmt::format("MissionChain_1_{}", i + 1));
            EXPECT_EQ(chain.missionType, MissionType::MainMission);
            // Each main chain follows the one before, so the story is told in one order.
            const std::vector<std::string> before = chain.GetListIdMissionDoneToActive();
            // The first chain must have no prerequisite, and each later one exactly one: at i = 4,
            // MissionChain_1_5 must name MissionChain_1_4 and nothing else.
            const std::vector<std::string> previous =
                i == 0 ? std::vector<std::string>{} : std::vector{Story()[i - 1]->idChain};
            EXPECT_EQ(before, previous);
        } else {
            EXPECT_EQ(chain.missionType, MissionType::SubMission);
            const MissionStepData& offer = *chain.missionStepDatas.front();
            // This must hold before startMissionChain is read, because that member belongs to the
            // StartMission kind only.
            ASSERT_EQ(offer.FirstCondition()->missionConditionEnum, Kind::StartMission);
            const auto& start = offer.FirstCondition()->startMissionChain;
            EXPECT_EQ(start.missionActiveType, MissionActiveType::ActiveNPC);
            ASSERT_TRUE(start.npcDialog);
            // The player must be able both to accept and to decline, so one ending has to agree
            // and another, or the same, to disagree.
            EXPECT_TRUE(EndsWith(*start.npcDialog, "EndTalkAgree") && EndsWith(*start.npcDialog, "EndTalkDisagree"));
        }
        // A prerequisite comes first in the catalogue, so the activation pass that follows its end finds this one.
        for (const std::string& id : chain.GetListIdMissionDoneToActive()) EXPECT_TRUE(earlier.contains(id)) << id;
        // The insertion fails for an id that was used before, so ids are unique. It comes after
        // the prerequisite check, so a chain that waits for itself is caught as well.
        EXPECT_TRUE(earlier.insert(chain.idChain).second);
        ExpectTranslated([&] { return chain.missionChainName.Text(); }, chain.idChain);
    }
}

TEST_F(StoryTest, EveryStepCanEndAndSaysWhatToDoInEveryLanguage) {
    StartGame();  // The battle sets the rival of the world fishing.
    for (const auto& chain : Story()) {
        for (const auto& step : chain->missionStepDatas) {
            const std::string where = chain->idChain + "/" + step->missionID;
            SCOPED_TRACE(where);
            const std::set<Kind> kinds = KindsOf(*step);
            ASSERT_FALSE(kinds.empty());
            // A step made of qualifiers alone would have nothing to finish it.
            EXPECT_TRUE(std::ranges::any_of(kEnders, [&](Kind kind) { return kinds.contains(kind); }));
            for (const Kind qualifier : kQualifiers) {
                // Reads as "if the step has this qualifier, it also has a fish count".
                EXPECT_TRUE(!kinds.contains(qualifier) || kinds.contains(Kind::FishAmount)) << EnumName(qualifier);
            }
            // The catch that helps a slow step along reads the first condition.
            if (kinds.contains(Kind::FishType) || kinds.contains(Kind::FishRarity)) {
                const Kind first = step->FirstCondition()->missionConditionEnum;
                // The order in the data matters: FishType followed by FishAmount passes, and
                // FishAmount followed by FishType fails.
                EXPECT_TRUE(first == Kind::FishType || first == Kind::FishRarity);
            }
            for (const auto& condition : step->conditionMissionCompletion) {
                for (const auto& dialogue : DialoguesOf(condition)) {
                    // A missing dialogue ends the test here, before the next line would read
                    // through a null pointer.
                    ASSERT_TRUE(dialogue) << EnumName(condition.missionConditionEnum);
                    EXPECT_TRUE(EndsWith(*dialogue, "EndTalkAgree")) << dialogue->Name();
                }
                if (condition.missionConditionEnum == Kind::FishTypeNumberAtZone) {
                    const auto& census = condition.fishTypeNumber;
                    // A required number below 1 is taken as 1, so zones without any fish fail in
                    // every case. With numberType 3, the zones must hold at least three different
                    // species between them, not three entries.
                    EXPECT_GE(SpeciesOf(census.fishingZonesCheck).size(), size_t(std::max(census.numberType, 1)));
                }
                if (condition.missionConditionEnum == Kind::FishType) {
                    // The fish that is asked for must live in at least one zone of the map, or
                    // nobody could catch it.
                    EXPECT_TRUE(SpeciesOf(FactoryMap::mapConfigs()).contains(condition.fishType.fishData->fishName));
                }
                if (condition.missionConditionEnum == Kind::CollectMinigame) {
                    // The template is built for real, since its components can be looked up only
                    // on an instance. It is destroyed again so that the minigames of later steps
                    // don't pile up in the scene.
                    SceneObject& minigame = condition.minigameCollection.minigame->Instantiate();
                    EXPECT_TRUE(minigame.GetComponent<CollectionMinigameMission>());
                    EXPECT_FALSE(minigame.GetComponentsInChildren<ItemCollectionMinigame>().empty());
                    minigame.Destroy();
                }
                if (condition.missionConditionEnum == Kind::FishingBattle) {
                    SceneObject& battle = condition.fishingBattle.battleObject->Instantiate();
                    EXPECT_TRUE(battle.GetComponent<FishingBattleControl>());
                    battle.Destroy();
                }
            }
            // Every placeholder of the row is one that its conditions fill.
            ExpectTranslated(
                [&] {
                    // Each condition fills its own placeholder in the text that the one before has
                    // left, so a step with several conditions is filled in turn. A brace that
                    // remains after the last one stands for a placeholder that nobody fills. This
                    // runs once for each language, so a misspelt placeholder in one translation is
                    // found too.
                    std::string text = step->missionName.Text();
                    for (const auto& condition : step->conditionMissionCompletion)
                        text = condition.ConvertMissionDes(text);
                    EXPECT_EQ(text.find('{'), std::string::npos) << text;
                    return text;
                },
                where);
            ASSERT_FALSE(step->hintMission.empty());
            for (const MissionHintDes& hint : step->hintMission)
                ExpectTranslated([&] { return hint.des.Text(); }, where);
        }
    }
}

TEST_F(StoryTest, EveryDialogueIsToldAndReadsInEveryLanguage) {
    // Collects the names of all dialogues that some condition plays. The loop over the folder then
    // works from the other side: a dialogue file that no step uses fails, so a new file must be
    // hooked into a chain. Names are compared, so it doesn't matter whether both sides hold the
    // same object.
    std::set<std::string> told;
    for (const auto& chain : Story())
        for (const auto& step : chain->missionStepDatas)
            for (const auto& condition : step->conditionMissionCompletion)
                for (const auto& dialogue : DialoguesOf(condition)) told.insert(dialogue->Name());
    for (const std::string& path : Assets::List("dialogs")) {
        const auto graph = Assets::Load<DialogNodeGraph>(path);
        SCOPED_TRACE(graph->Name());
        EXPECT_TRUE(told.contains(graph->Name()));
        for (const auto& node : graph->NodesList) {
            // Sentences need a speaker's name and a translated text; answer nodes need translated
            // choices.
            if (const auto* sentence = dynamic_cast<const SentenceNode*>(node.get())) {
                EXPECT_FALSE(sentence->GetSentenceCharacterName().empty());
                ExpectTranslated([&] { return sentence->GetSentenceText(); }, graph->Name());
            } else if (const auto* answers = dynamic_cast<const talvenor::AnswerNode*>(node.get())) {
                EXPECT_GE(answers->Answers.size(), 2u) << "a real choice";
                for (const Phrase& answer : answers->Answers)
                    ExpectTranslated([&] { return answer.Text(); }, graph->Name());
            }
        }
    }
}

// A person's or a place's name comes from the translation tables, and a step names its own target through its
// placeholder, so the row reads in the player's language with the name in that language too.
TEST_F(StoryTest, EveryPersonAndPlaceIsNamedInEveryLanguage) {
    // Keyed by id, so a person who speaks in many dialogues and is also a step's target is checked
    // once. The speakers are gathered first, because some of them may never be a target
    // themselves.
    std::map<std::string, std::shared_ptr<TargetIdentifier>> targets;
    for (const std::string& path : Assets::List("dialogs")) {
        for (const auto& node : Assets::Load<DialogNodeGraph>(path)->NodesList) {
            const auto* sentence = dynamic_cast<const SentenceNode*>(node.get());
            if (sentence && sentence->GetSpeaker()) targets[sentence->GetSpeaker()->idTarget] = sentence->GetSpeaker();
        }
    }
    for (const auto& chain : Story()) {
        for (const auto& step : chain->missionStepDatas) {
            for (const auto& condition : step->conditionMissionCompletion) {
                const auto target = TargetOf(condition);
                if (!target) continue;
                targets[target->idTarget] = target;
                const std::string where = chain->idChain + "/" + step->missionID;
                for (const std::string& language : Localization::Languages()) {
                    Localization::SetCurrentLanguage(language);
                    // The row is read again in each language. The raw text must hold the
                    // placeholder, and the filled text the target's name in the same language: "Go
                    // to {LOCAL}" has to become "Go to" and the place's translated name. A row
                    // with the name typed in by hand fails the first check.
                    const std::string row = step->missionName.Text();
                    EXPECT_NE(row.find(PlaceholderOf(condition)), std::string::npos) << where << " in " << language;
                    EXPECT_NE(condition.ConvertMissionDes(row).find(target->DisplayName()), std::string::npos)
                        << where << " in " << language;
                }
            }
        }
    }
    // The loop above leaves the last language set, and the checks below have to start from the
    // first one.
    Localization::SetCurrentLanguage(Localization::Languages().front());

    ASSERT_FALSE(targets.empty());
    for (const auto& [id, target] : targets) {
        EXPECT_TRUE(Localization::Has(target->nameTarget)) << id << " is named by no term: " << target->nameTarget;
        // A place must be named differently in at least two languages. A person's name may be the
        // same everywhere, so there it is enough that it is never empty.
        if (target->targetIdentifierType == TargetIdentifierType::LOCAL) {
            ExpectTranslated([&named = target] { return named->DisplayName(); }, id);
        } else {
            for (const std::string& language : Localization::Languages()) {
                Localization::SetCurrentLanguage(language);
                EXPECT_FALSE(target->DisplayName().empty()) << id << " in " << language;
            }
            Localization::SetCurrentLanguage(Localization::Languages().front());
        }
    }
}

TEST_F(StoryTest, StoryUsesEveryConditionRewardFunctionAndLesson) {
    StartGame();
    std::set<Kind> conditions;
    std::set<Reward> rewards;
    std::set<std::string> functions;
    std::set<std::string> lessons;
    for (const auto& chain : Story()) {
        for (const auto& step : chain->missionStepDatas) {
            // Lessons reach the player in several ways: by a step, by arriving at a place, and by
            // a dialogue's function. The first two are gathered in this walk; the functions are
            // turned into lessons further down.
            if (step->tutorialChain) lessons.insert(step->tutorialChain->idChain);
            for (const auto& condition : step->conditionMissionCompletion) {
                conditions.insert(condition.missionConditionEnum);
                // This is read for every condition, whatever its kind; where no lesson is set, the
                // pointer is null and nothing is added.
                if (condition.reachLocation.tutorialContactLocal)
                    lessons.insert(condition.reachLocation.tutorialContactLocal->idChain);
                for (const auto& dialogue : DialoguesOf(condition))
                    for (const auto& calls : EndingsOf(*dialogue)) functions.insert(calls.begin(), calls.end());
            }
            for (const MissionRewardBase& reward : step->reward) rewards.insert(reward.missionRewardEnum);
        }
    }
    // Only the number of different kinds is compared, so the constants at the top must grow
    // together with the enums.
    EXPECT_EQ(conditions.size(), size_t(kConditionKinds));
    EXPECT_EQ(rewards.size(), size_t(kRewardKinds));
    // The order doesn't matter, but both sets must be equal; the loop after it asks the
    // conversation side whether it knows each name too.
    EXPECT_THAT(functions, testing::UnorderedElementsAreArray(kFunctions));
    for (const char* function : kFunctions) EXPECT_TRUE(ConversationManager::IsFunction(function)) << function;

    // The reel lesson comes with the first bite; the shop lessons with the functions that open their shops.
    TutorialManager& tutorial = *TutorialManager::instance();
    // Finds out which chain a manager method plays by playing it and reading the last chain's id.
    // The id is copied before the lesson is cancelled, and the cancelling keeps one lesson from
    // running into the next. CancelReelFishTutorial is called after every lesson here, not only
    // after the reel one.
    const auto chainOf = [&](void (TutorialManager::*play)()) {
        (tutorial.*play)();
        std::string id = tutorial.LastChain()->idChain;
        tutorial.CancelReelFishTutorial();
        return id;
    };
    lessons.insert(chainOf(&TutorialManager::PlayReelFishTutorial));
    for (const auto& [function, play] : kLessonFunctions) {
        // A lesson counts only if some dialogue of the story really calls its function.
        if (functions.contains(function)) lessons.insert(chainOf(play));
    }
    // Works from the manager's side: each lesson that it can play must have been gathered above.
    for (const auto play : kEveryLesson) EXPECT_TRUE(lessons.contains(chainOf(play))) << chainOf(play);
    for (const std::string& path : Assets::List("tutorials")) {
        // This file lies in the same folder but is left out of the check; every other file there
        // must be a lesson that the story uses.
        if (path.ends_with("buttons.yaml")) continue;
        EXPECT_TRUE(lessons.contains(Assets::Load<TutorialChain>(path)->idChain)) << path;
    }
}

TEST_F(StoryTest, EveryPersonAndPlaceOfTheStoryStandsInTheWorld) {
    StartGame();
    const MissionTargetObjectManager& targets = *MissionTargetObjectManager::instance();
    std::set<std::string> named;
    for (const auto& chain : Story()) {
        for (const auto& step : chain->missionStepDatas) {
            for (const auto& condition : step->conditionMissionCompletion) {
                const auto target = TargetOf(condition);
                if (!target) {
                    // Talking can't do without a person, while the other kinds may have no target
                    // and are skipped.
                    EXPECT_NE(condition.missionConditionEnum, Kind::Talking);
                    continue;
                }
                named.insert(target->idTarget);
                const bool isPlace = condition.missionConditionEnum == Kind::ReachLocation;
                // A place to reach must be marked as LOCAL, and the target of every other kind as
                // a person.
                EXPECT_EQ(target->targetIdentifierType,
                          isPlace ? TargetIdentifierType::LOCAL : TargetIdentifierType::NPC)
                    << target->idTarget;
            }
        }
    }
    // The ids were gathered first, so each one is looked up once, however many steps name it.
    for (const std::string& id : named) EXPECT_TRUE(targets.GetChildAttachTargetByID(id)) << id;

    // The scripted pieces that the story's functions and rewards reach, and the gate that its ticket opens.
    EXPECT_TRUE(targets.LightHouse());
    EXPECT_TRUE(targets.MissionShark());
    // The gate's ticket is read in the loop below, so the test must stop here if there is no gate.
    ASSERT_TRUE(targets.ZoneLock());
    // Stays true once one reward matches. The kind is tested first, so ticketData is compared only
    // for ticket rewards, and it must be the very ticket that the gate holds, not just some
    // ticket.
    bool ticketPaid = false;
    for (const auto& chain : Story())
        for (const auto& step : chain->missionStepDatas)
            for (const MissionRewardBase& reward : step->reward)
                ticketPaid |= reward.missionRewardEnum == Reward::Ticket &&
                              reward.ticketReward.ticketData == targets.ZoneLock()->ticket();
    EXPECT_TRUE(ticketPaid);
}

// Walks the main chains in order with only the coins that the story pays and the sales that it asks for: every rod,
// bait and boat that it sends the player to buy is affordable on the way, and its fixed chains do their fixed jobs.
TEST_F(StoryTest, RewardsKeepPaceWithPricesAndFixedChainsDoTheirJobs) {
    const auto& bait = FactoryBait::baitConfigs();
    const int firstBait = bait.at(1)->price;
    const int firstBoat = FactoryBoat::boatConfigs().front()->boatPrice;
    // What a dialogue's function costs the player. TutorialEquipBait is not listed, as it buys
    // nothing.
    const std::map<std::string, int> shopping = {
        {"TutorialBuyBait", firstBait}, {"TutorialBuyAndEquipBait", firstBait}, {"TutorialBuyAndUseBoat", firstBoat}};
    // The purse is carried through the whole catalogue and never refilled, with the side chains
    // after the main ones. In each step the conditions come before the rewards, so a reward can't
    // pay for its own step. With 50 coins, a step that asks for sales of 100 and then a rod for
    // 120 leaves 30, and a reward of 40 makes 70. A sale helps a purchase in the same step only if
    // it is listed before it.
    int purse = 0;
    for (const auto& chain : Story()) {
        for (const auto& step : chain->missionStepDatas) {
            SCOPED_TRACE(chain->idChain + "/" + step->missionID);
            for (const auto& condition : step->conditionMissionCompletion) {
                if (condition.missionConditionEnum == Kind::CoinAmountFishSell)
                    purse += condition.coinAmountFishSell.amount;
                if (condition.missionConditionEnum == Kind::BuyRodItem) {
                    const FishingRodData& rod = *condition.buyItem.dataRodNeedBuy;
                    EXPECT_EQ(rod.obtainedForm, RodObtainedForm::Shop) << "no rod that an ad pays for";
                    EXPECT_GE(purse, rod.cost) << rod.rodName;
                    // The price is taken off even if the check failed, so a shortage carries on
                    // into the later steps.
                    purse -= rod.cost;
                }
                for (const auto& dialogue : DialoguesOf(condition)) {
                    for (const auto& [function, price] : shopping) {
                        // The price is due if at least one ending calls the function. It is
                        // charged once for each dialogue, so a battle whose two dialogues both
                        // call it would pay twice.
                        if (!EndsWith(*dialogue, function)) continue;
                        EXPECT_GE(purse, price) << function;
                        purse -= price;
                    }
                }
            }
            for (const MissionRewardBase& reward : step->reward) {
                if (reward.missionRewardEnum == Reward::Coin) purse += reward.coinReward.amount;
                if (reward.missionRewardEnum == Reward::Bait) {
                    EXPECT_GT(reward.baitReward.baitData->price, 4);
                }
                if (reward.missionRewardEnum == Reward::Rod) {
                    // Rods that are given must be marked for missions, and rods that are bought
                    // for the shop, so no rod can be both.
                    EXPECT_EQ(reward.rodReward.rodData->obtainedForm, RodObtainedForm::Mission);
                }
            }
        }
    }

    // The fishing loop names the bait chain, the market the selling chain, and Ember Isle's wall the Magma Rod's.
    ASSERT_TRUE(FactoryMission::GetMissionChainByID("MissionChain_1_3"));
    // The kind must stand in the chain's last step here; for the selling chain below, any step
    // will do.
    EXPECT_TRUE(KindsOf(*FactoryMission::GetMissionChainByID("MissionChain_1_3")->missionStepDatas.back())
                    .contains(Kind::UseBait));
    EXPECT_TRUE(std::ranges::any_of(FactoryMission::GetMissionChainByID("MissionChain_1_2")->missionStepDatas,
                                    [](const auto& step) { return KindsOf(*step).contains(Kind::AmountFishSell); }));
    // Only the rewards of the last step are searched, so the rod must come at the end of its
    // chain.
    const auto& magma = FactoryMission::GetMissionChainByID("MissionChain_1_11")->missionStepDatas.back()->reward;
    EXPECT_TRUE(std::ranges::any_of(magma, [](const MissionRewardBase& reward) {
        return reward.missionRewardEnum == Reward::Rod && reward.rodReward.rodData->rodName == "Magma Rod";
    }));
}

}  // namespace
