/*
 * Runs the shop prompt from two bus events, one for a keeper coming into reach and one for leaving
 * it. Both end in InteractiveButtonTalk, which notes the reach and, unless the box is open,
 * prepares that keeper's texts and the talk button. Clicks then open the box, close it, or close
 * it and push the keeper's screen. Opening and closing share SetOpen, which keeps isOpen, the
 * player's freedom to move, the talk button and the running scale tween in step.
 */
#include "game/dialog/InteractiveGUI.h"

#include "game/data/FactoryPrefab.h"
#include "game/player/Player.h"
#include "game/player/PlayerControl.h"
#include "host/content/Localization.h"
#include "host/tween/TransformTweens.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "kivro/effects/UITextEffectUltilities.h"
#include "kivro/view/ViewHelper.h"

namespace Game {
namespace {

using host::Ease;
using host::Vec3;
using Kivro::StaticBus;

constexpr float kBoxSeconds = 0.3f;
constexpr float kSecondsPerCharacter = 0.01f;

// What differs from keeper to keeper. The screen is held as a function, so it is asked for only
// when the shop is opened.
struct Keeper {
    const FactoryPrefab::Screen& (*screen)();
    const char* offerTerm;
    const char* greeting;
};

// In the order of NPCs.
constexpr Keeper kKeepers[] = {
    {FactoryPrefab::fishShop, "Dialogue_Sell",
     "Hey there, fisherman! \nGot any fresh catches today? \nI’ll pay a good price for rare fish!"},
    {FactoryPrefab::fishingShop, "Dialogue_Buy",
     "Looking to upgrade your rod or stock up on bait? \nA good fisherman is only as good as his gear!"},
    {FactoryPrefab::boatShop, "Dialogue_Buy",
     "The sea is calling! \nA good boat will take you to places you've never dreamed of. \nReady to set sail?"},
};

// The kind's number is the index, so a kind added to NPCs needs a row at the same position in the
// table.
const Keeper& KeeperOf(NPCs kind) {
    return kKeepers[static_cast<size_t>(kind)];
}

}  // namespace

void InteractiveGUI::Describe(host::Fields& field) {
    field("dialogueView", dialogueView);
    field("btnTalk", _btnTalk);
    field("btnOpenView", _btnOpenView);
    field("btnCloseTalk", _btnCloseTalk);
    field("textBtn", _textBtn);
    field("textView", _textView);
    field.Action("CloseDialogue", this, &InteractiveGUI::CloseDialogue);
}

void InteractiveGUI::OpenDialogue() {
    // A player who cannot move is busy, with a cast for instance.
    const auto player = host::Scene::Find<Player>();
    if (isOpen || (player && player->control && !player->control->canMove)) return;
    SetOpen(true);
    dialogueView->GetObject().SetActive(true);
    // A shrink that SetOpen has just killed may have left the box at any size, so the growth
    // starts from nothing again.
    dialogueView->SetLocalScale(Vec3(0));
    _boxScale = TweenScale(*dialogueView, Vec3(1), kBoxSeconds).SetEase(Ease::OutBack);
}

void InteractiveGUI::CloseDialogue() {
    // OnDisable calls this whether or not the box is open. Without the check it would set canMove
    // on a player whom something else is holding still.
    if (!isOpen) return;
    SetOpen(false);
    if (!dialogueView) return;  // The scene is ending.
    dialogueView->SetLocalScale(Vec3(1));
    // The box is switched off only at the end of the tween, or the shrinking could not be seen.
    _boxScale = TweenScale(*dialogueView, Vec3(0), kBoxSeconds).SetEase(Ease::InBack).OnComplete(*this, [this] {
        dialogueView->GetObject().SetActive(false);
    });
}

void InteractiveGUI::OpenView() {
    if (!isOpen) return;  // The button can still be hit while the box shrinks.
    CloseDialogue();
    Kivro::ViewHelper::PushAsync(KeeperOf(_curNpc).screen());
}

bool InteractiveGUI::isButtonTalkActive() const {
    return _btnTalk->GetObject().IsActiveSelf();
}

void InteractiveGUI::InteractiveButtonTalk(bool active, NPCs type) {
    // Noted even while the box is open, since SetOpen reads it at the close: if the keeper has
    // gone out of reach meanwhile, the talk button stays hidden.
    _isKeeperInReach = active;
    if (isOpen) return;

    _curNpc = type;
    ShowOffer();
    RestartRoutine(_typingCoroutine, Kivro::UITextEffectUltilities::TypingEffect(_textView, KeeperOf(type).greeting,
                                                                                 kSecondsPerCharacter));
    _btnTalk->GetObject().SetActive(active);
}

void InteractiveGUI::OnFirstFrame() {
    _btnTalk->GetObject().SetActive(false);
    _btnTalk->onClick.Add(this, &InteractiveGUI::OpenDialogue);
    _btnCloseTalk->onClick.Add(this, &InteractiveGUI::CloseDialogue);
    _btnOpenView->onClick.Add(this, &InteractiveGUI::OpenView);
    StaticBus<Event_Interact_AddNPC>::Subscribe(this, &InteractiveGUI::ShowButtonTalk);
    StaticBus<Event_Interact_RemoveNPC>::Subscribe(this, &InteractiveGUI::HideButtonTalk);
    // The offer is a translated term, so its label has to be set again when the language changes.
    host::Localization::LanguageChanged().Add(this, &InteractiveGUI::ShowOffer);
}

void InteractiveGUI::ShowOffer() {
    _textBtn->SetText(host::Localization::Translate(KeeperOf(_curNpc).offerTerm));
}

void InteractiveGUI::SetOpen(bool open) {
    isOpen = open;
    _boxScale.Kill();  // Or a close that is under way would hide the box that has just opened.
    if (const auto player = host::Scene::Find<Player>(); player && player->control) player->control->canMove = !open;
    if (_btnTalk) _btnTalk->GetObject().SetActive(!open && _isKeeperInReach);
}

}  // namespace Game
