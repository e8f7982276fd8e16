#include "game/dialog/ConversationManager.h"

#include "game/data/FactoryPrefab.h"
#include "game/dialog/DialogBehaviour.h"
#include "game/missions/LightHouseObject.h"
#include "game/missions/MissionTargetObjectManager.h"
#include "game/missions/Mission_1_15_CutsceneShark.h"
#include "game/player/Player.h"
#include "game/player/PlayerControl.h"
#include "game/player/PlayerGUI.h"
#include "game/tutorial/TutorialManager.h"
#include "kivro/view/ViewHelper.h"

namespace Game {
namespace {

using Kivro::ViewHelper;

constexpr std::string_view kEndTalkAgree = "EndTalkAgree";
constexpr std::string_view kEndTalkDisagree = "EndTalkDisagree";

// What each function does beyond agreeing or disagreeing. A function whose manager the scene lacks does nothing.
struct GameFunction {
    std::string_view name;
    void (*run)();
};

// Opens the shop, if it is given, and plays a lesson in it.
template <void (TutorialManager::*lesson)()>
void Teach(const FactoryPrefab::Screen* shop) {
    const auto tutorial = TutorialManager::instance();
    if (!tutorial) return;
    if (shop) ViewHelper::PushAsync(*shop);
    ((*tutorial).*lesson)();
}

constexpr GameFunction kGameFunctions[] = {
    {"TutorialFishSell", [] { Teach<&TutorialManager::PlayTutorialFirstFishSellOnShop>(&FactoryPrefab::fishShop()); }},
    {"TutorialBuyBait", [] { Teach<&TutorialManager::PlayTutorialFirstBuyBaitOnShop>(&FactoryPrefab::fishingShop()); }},
    {"TutorialEquipBait", [] { Teach<&TutorialManager::PlayTutorialEquipBait>(nullptr); }},
    {"TutorialBuyAndEquipBait",
     [] { Teach<&TutorialManager::PlayTutorialBuyBaitAndEquipBait>(&FactoryPrefab::fishingShop()); }},
    {"TutorialBuyAndUseBoat", [] { Teach<&TutorialManager::PlayTutorialBuyAndEquipBoat>(&FactoryPrefab::boatShop()); }},
    {"FixLightHouse",
     [] {
         const auto targets = MissionTargetObjectManager::instance();
         if (const auto lightHouse = targets ? targets->LightHouse() : nullptr) lightHouse->ActiveDoneLightHouseFix();
     }},
    {"CutsceneShark",
     [] {
         const auto targets = MissionTargetObjectManager::instance();
         if (const auto shark = targets ? targets->MissionShark() : nullptr) shark->ActiveCuscene();
     }},
};

}  // namespace

void ConversationManager::Describe(host::Fields& field) {
    field.Required("dialogBehaviour", _dialogBehaviour);
}

bool ConversationManager::IsFunction(std::string_view name) {
    return name == kEndTalkAgree || name == kEndTalkDisagree ||
           std::ranges::count(kGameFunctions, name, &GameFunction::name) > 0;
}

void ConversationManager::PlayConversation(std::shared_ptr<talvenor::DialogNodeGraph> dialogGraphInput,
                                           Action actionDoneTalkingAgree, Action actionDoneTalkingDisagree) {
    // A talk that replaces one under way keeps the hold that the first one took.
    if (!std::exchange(_isPlaying, true)) LockPlayer(true);
    _hasVerdict = false;
    _disagree = actionDoneTalkingDisagree;
    BindFunctions(std::move(actionDoneTalkingAgree), std::move(actionDoneTalkingDisagree));
    _dialogBehaviour->StartDialog(std::move(dialogGraphInput));
}

void ConversationManager::RemoveAllFunctionDoneDialog() {
    if (_dialogBehaviour) _dialogBehaviour->RemoveAllExternalFunction();
}

void ConversationManager::OnCreate() {
    SceneSingleton::OnCreate();
    // Once for all conversations, and before anyone can start one.
    _dialogBehaviour->AddListenerToDialogFinishedEvent(*this, [this] { FinishConversation(); });
}

void ConversationManager::OnDestroy() {
    if (_isPlaying) LockPlayer(false);
}

void ConversationManager::BindFunctions(Action agree, Action disagree) {
    talvenor::DialogBehaviour& runner = *_dialogBehaviour;
    runner.BindExternalFunction(std::string(kEndTalkAgree), [this, agree = std::move(agree)] {
        _hasVerdict = true;
        if (agree) agree();
    });
    runner.BindExternalFunction(std::string(kEndTalkDisagree), [this, disagree = std::move(disagree)] {
        _hasVerdict = true;
        if (disagree) disagree();
    });
    for (const GameFunction& function : kGameFunctions)
        runner.BindExternalFunction(std::string(function.name), function.run);
}

void ConversationManager::FinishConversation() {
    RemoveAllFunctionDoneDialog();
    if (!std::exchange(_isPlaying, false)) return;
    LockPlayer(false);
    // A dialogue that gave no answer leaves the person as they were, and the player free to talk again.
    if (!_hasVerdict && _disagree) std::exchange(_disagree, {})();
    _disagree = {};
}

void ConversationManager::LockPlayer(bool locked) {
    const auto player = host::Scene::Find<Player>();
    if (!player || !player->control) return;
    // A player whom something else holds, at a boat's helm or in a cast, stays held once the talk is over. The
    // joystick and the jump button, which would stand under the dialogue's card, go and come back with the hold.
    if (locked) {
        _hasLockedPlayer = std::exchange(player->control->canMove, false);
        if (_hasLockedPlayer && player->playerGUI) player->playerGUI->ShowPlayControls(false);
    } else if (std::exchange(_hasLockedPlayer, false)) {
        player->control->canMove = true;
        if (player->playerGUI) player->playerGUI->ShowPlayControls(true);
    }
}

}  // namespace Game
