#pragma once

#include "game/data/Events.h"
#include "host/scene/Component.h"

namespace Game {

class ConversationOptionUI;

// The HUD's list of what the player can do with the things in reach: one button for each option id.
class ConversationUIManager : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // An id that is already on show keeps its first option.
    void AddOptionInteract(std::shared_ptr<host::Sprite> spriteInteract, int idOption, std::string_view textOption,
                           std::function<void()> actionOption);
    void RemoveOptionInteract(int idOption);
    // Does nothing unless that id still belongs to that option.
    void DestroyOption(int idOption, host::Ref<ConversationOptionUI> optionUIDestroy);

    // A plain "Talk" option that does nothing.
    void ShowButtonTalk(const Event_Interact_AddNPC&);
    void HideButtonTalk(const Event_Interact_RemoveNPC&);

private:
    void OnFirstFrame() override;
    void OnAddOption(const Conversation_Event_AddOptionInteract& event);
    void OnRemoveOption(const Conversation_Event_RemoveOptionInteract& event);
    void ShowListUnlessEmpty() const;

    std::shared_ptr<host::Template> _conversationOptionUIPrefab;
    host::Ref<host::Transform> _posPutOption;
    host::Ref<host::SceneObject> _list;

    std::map<int, host::Ref<ConversationOptionUI>> _optionInteractList;
};

}  // namespace Game
