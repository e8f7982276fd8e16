#pragma once

#include <functional>

#include "host/scene/SceneSingleton.h"

namespace talvenor {
class DialogBehaviour;
class DialogNodeGraph;
}  // namespace talvenor

namespace Game {

// Plays a person's dialogue, and gives it the game's functions to end with: EndTalkAgree, EndTalkDisagree,
// TutorialFishSell, TutorialBuyBait, TutorialEquipBait, TutorialBuyAndEquipBait, TutorialBuyAndUseBoat,
// FixLightHouse and CutsceneShark. The player stands still while it plays.
class ConversationManager : public host::SceneSingleton<ConversationManager> {
public:
    using Action = std::function<void()>;

    void Describe(host::Fields& field) override;  // dialogBehaviour

    // Whether a dialogue may call this name.
    static bool IsFunction(std::string_view name);

    // A dialogue that is missing, is empty or ends without agreeing or disagreeing disagrees, so the caller always
    // hears back. The callbacks run when the panel has closed.
    void PlayConversation(std::shared_ptr<talvenor::DialogNodeGraph> dialogGraphInput, Action actionDoneTalkingAgree,
                          Action actionDoneTalkingDisagree);
    void RemoveAllFunctionDoneDialog();
    bool IsPlaying() const { return _isPlaying; }

    host::Ref<talvenor::DialogBehaviour> dialogBehaviour() const { return _dialogBehaviour; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void BindFunctions(Action agree, Action disagree);
    void FinishConversation();
    void LockPlayer(bool locked) const;

    host::Ref<talvenor::DialogBehaviour> _dialogBehaviour;

    bool _isPlaying = false;
    // Whether the dialogue that is playing has called EndTalkAgree or EndTalkDisagree.
    bool _hasVerdict = false;
    Action _disagree;
};

}  // namespace Game
