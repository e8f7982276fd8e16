/*
 * Keeps a map from option id to button and turns requests to add or remove an option into changes
 * of that map. The requests come as events on the static bus or as direct calls, and both ways
 * meet in AddOptionInteract and RemoveOptionInteract, which then show or hide the list by whether
 * the map is empty. A chosen button runs its action and then takes itself out through
 * DestroyOption.
 */
#include "game/dialog/ConversationUIManager.h"

#include "game/dialog/ConversationOptionUI.h"
#include "host/scene/Scene.h"

namespace Game {
namespace {

using host::Ref;
using Kivro::StaticBus;

// Shares the id space of the options from the bus: while Talk is on show, an option added with id
// 99 is ignored.
constexpr int kTalkOption = 99;

}  // namespace

void ConversationUIManager::Describe(host::Fields& field) {
    field("conversationOptionUIPrefab", _conversationOptionUIPrefab);
    field("posPutOption", _posPutOption);
    field("list", _list);
}

void ConversationUIManager::AddOptionInteract(std::shared_ptr<host::Sprite> spriteInteract, int idOption,
                                              std::string_view textOption, std::function<void()> actionOption) {
    if (_optionInteractList.contains(idOption)) return;
    const Ref<ConversationOptionUI> option =
        _conversationOptionUIPrefab->Instantiate(_posPutOption).GetComponent<ConversationOptionUI>();
    if (!option) return;

    _optionInteractList[idOption] = option;
    // The action runs first and may change this list or outlive it, so the list is held as a Ref
    // and tested afterwards. The button goes along with its id so that DestroyOption can tell it
    // from a successor.
    option->ShowOption(std::move(spriteInteract), textOption,
                       [list = Ref<ConversationUIManager>(this), idOption, option, action = std::move(actionOption)] {
                           if (action) action();
                           if (list) list->DestroyOption(idOption, option);
                       });
    ShowListUnlessEmpty();
}

void ConversationUIManager::RemoveOptionInteract(int idOption) {
    // Extracting takes the entry out of the map before its object is destroyed. An unknown id
    // gives an empty handle, which must be tested before mapped() is read.
    const auto entry = _optionInteractList.extract(idOption);
    if (entry && entry.mapped()) {
        // Hidden at once, so that a second finger cannot choose it in what is left of the frame.
        entry.mapped()->GetObject().SetActive(false);
        entry.mapped()->GetObject().Destroy();
    }
    ShowListUnlessEmpty();
}

void ConversationUIManager::DestroyOption(int idOption, Ref<ConversationOptionUI> optionUIDestroy) {
    const auto entry = _optionInteractList.find(idOption);
    // If the action of option 5 removes id 5 and adds a new option 5, the entry now holds another
    // button than the one that was chosen, and the new one stays.
    if (entry != _optionInteractList.end() && entry->second == optionUIDestroy) RemoveOptionInteract(idOption);
}

void ConversationUIManager::ShowButtonTalk(const Event_Interact_AddNPC&) {
    AddOptionInteract(nullptr, kTalkOption, "Talk", {});
}

void ConversationUIManager::HideButtonTalk(const Event_Interact_RemoveNPC&) {
    RemoveOptionInteract(kTalkOption);
    _list->SetActive(false);
}

void ConversationUIManager::OnFirstFrame() {
    StaticBus<Conversation_Event_AddOptionInteract>::Subscribe(this, &ConversationUIManager::OnAddOption);
    StaticBus<Conversation_Event_RemoveOptionInteract>::Subscribe(this, &ConversationUIManager::OnRemoveOption);
}

void ConversationUIManager::OnAddOption(const Conversation_Event_AddOptionInteract& event) {
    host::Log::Info("Create option");
    AddOptionInteract(event.IconInteract, event.IdOption, event.TextOption, event.ActionOption);
}

void ConversationUIManager::OnRemoveOption(const Conversation_Event_RemoveOptionInteract& event) {
    host::Log::Info("remove option");
    RemoveOptionInteract(event.IdOption);
}

void ConversationUIManager::ShowListUnlessEmpty() const {
    _list->SetActive(!_optionInteractList.empty());
}

}  // namespace Game
