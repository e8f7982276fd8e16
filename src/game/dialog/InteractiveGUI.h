#pragma once

#include "game/data/Events.h"
#include "host/scene/Scene.h"
#include "host/tween/Tween.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace Game {

// The shopkeepers' prompt: a talk button near one, and the box in which they greet the player and offer their shop.
// The player stands still while the box is open.
class InteractiveGUI : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void OpenDialogue();
    void CloseDialogue();
    // Leaves the box for the keeper's shop.
    void OpenView();

    bool isButtonTalkActive() const;
    void ShowButtonTalk(const Event_Interact_AddNPC& event) { InteractiveButtonTalk(true, event.Npc); }
    void HideButtonTalk(const Event_Interact_RemoveNPC& event) { InteractiveButtonTalk(false, event.Npc); }
    // An open box stays as it is.
    void InteractiveButtonTalk(bool active, NPCs type);

    bool isOpen = false;

private:
    void OnFirstFrame() override;
    void OnDisable() override { CloseDialogue(); }
    void ShowOffer();
    void SetOpen(bool open);

    host::Ref<host::Transform> dialogueView;
    host::Ref<host::Button> _btnTalk;
    host::Ref<host::Button> _btnOpenView;
    host::Ref<host::Button> _btnCloseTalk;
    host::Ref<host::Text> _textBtn;
    host::Ref<host::Text> _textView;

    NPCs _curNpc = NPCs::FishShop;
    bool _isKeeperInReach = false;
    host::RoutineHandle _typingCoroutine;
    host::Tween _boxScale;
};

}  // namespace Game
