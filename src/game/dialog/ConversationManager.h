#pragma once

#include <functional>

#include "host/scene/SceneSingleton.h"

namespace talvenor {
class DialogBehaviour;
class DialogNodeGraph;
}  // namespace talvenor

namespace Game {

// Plays a dialogue, and gives it the game's functions to end with: EndTalkAgree, EndTalkDisagree, TutorialFishSell,
// TutorialBuyBait, TutorialEquipBait, TutorialBuyAndEquipBait, TutorialBuyAndUseBoat, FixLightHouse and CutsceneShark.
class ConversationManager : public host::SceneSingleton<ConversationManager> {
public:
    using Action = std::function<void()>;

    void Describe(host::Fields& field) override;

    // Whether a dialogue may call this name.
    static bool IsFunction(std::string_view name);

    // A dialogue that is missing, is empty or ends without a verdict disagrees, so the caller always hears back.
    void PlayConversation(std::shared_ptr<talvenor::DialogNodeGraph> dialogGraphInput, Action actionDoneTalkingAgree,
                          Action actionDoneTalkingDisagree);
    void RemoveAllFunctionDoneDialog();

private:
    void OnCreate() override;
    void FinishConversation();

    host::Ref<talvenor::DialogBehaviour> _dialogBehaviour;
};

}  // namespace Game
