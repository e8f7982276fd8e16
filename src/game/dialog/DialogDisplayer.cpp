/*
 * Translates the runner's events into calls on the sentence panel and the answer panel. Control
 * goes back to the runner only through the click listeners, which hand it the sentence that
 * follows the chosen answer. The handlers count on the order in which the runner raises its
 * events: a sentence is shown before it is filled, and the answer buttons are all disabled, then
 * set up one by one, then enabled by count.
 */
#include "game/dialog/DialogDisplayer.h"

#include "game/dialog/AnswerPanel.h"
#include "game/dialog/DialogBehaviour.h"
#include "game/dialog/DialogNodeGraph.h"
#include "game/dialog/SentencePanel.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace talvenor {
namespace {

// Passes a missing component on as null, so that Show can warn about it instead of taking a
// reference from nothing.
host::SceneObject* ObjectOf(const host::Component* component) {
    return component ? &component->GetObject() : nullptr;
}

}  // namespace

void DialogDisplayer::Describe(host::Fields& field) {
    field.Required("dialogBehaviour", _dialogBehaviour);
    field.Required("dialogSentencePanel", _dialogSentencePanel);
    field.Required("dialogAnswerPanel", _dialogAnswerPanel);
}

void DialogDisplayer::OnEnable() {
    DialogBehaviour& runner = *_dialogBehaviour;
    runner.AddListenerToDialogFinishedEvent(*this, [this] { HideAll(); });
    runner.OnAnswerButtonSetUp.Add(this, &DialogDisplayer::SetUpAnswerButton);
    runner.OnDialogTextCharWrote.Add(this, &DialogDisplayer::RevealCharacter);
    runner.OnSentenceNodeActive.Add(this, &DialogDisplayer::ShowSentence);
    runner.OnSentenceNodeActiveWithParameter.Add(this, &DialogDisplayer::SetUpSentence);
    runner.OnAnswerNodeActive.Add(this, &DialogDisplayer::ShowAnswers);
    runner.OnAnswerNodeActiveWithParameter.Add(this, &DialogDisplayer::EnableAnswers);
    runner.OnMaxAmountOfAnswerButtonsCalculated.Add(this, &DialogDisplayer::SetUpButtons);
    runner.OnAnswerNodeSetUp.Add(this, &DialogDisplayer::SetAnswerText);
}

void DialogDisplayer::OnDisable() {
    // The runner can be gone before this component is disabled, and then there is nothing left to
    // unsubscribe from.
    if (!_dialogBehaviour) return;
    DialogBehaviour& runner = *_dialogBehaviour;
    runner.OnAnswerButtonSetUp.Remove(this, &DialogDisplayer::SetUpAnswerButton);
    runner.OnDialogTextCharWrote.Remove(this, &DialogDisplayer::RevealCharacter);
    runner.OnSentenceNodeActive.Remove(this, &DialogDisplayer::ShowSentence);
    runner.OnSentenceNodeActiveWithParameter.Remove(this, &DialogDisplayer::SetUpSentence);
    runner.OnAnswerNodeActive.Remove(this, &DialogDisplayer::ShowAnswers);
    runner.OnAnswerNodeActiveWithParameter.Remove(this, &DialogDisplayer::EnableAnswers);
    runner.OnMaxAmountOfAnswerButtonsCalculated.Remove(this, &DialogDisplayer::SetUpButtons);
    runner.OnAnswerNodeSetUp.Remove(this, &DialogDisplayer::SetAnswerText);
}

void DialogDisplayer::HideAll() {
    Show(ObjectOf(_dialogAnswerPanel.Get()), false);
    Show(ObjectOf(_dialogSentencePanel.Get()), false);
}

void DialogDisplayer::SetUpAnswerButton(int index, const AnswerNode& node) {
    // One index stands for the button, the answer's text and the child sentence. The click comes
    // long after this event has returned, so the listener keeps its own Refs to the runner and the
    // sentence.
    const host::Ref<SentenceNode> next = node.ChildSentenceNodes[index];
    _dialogAnswerPanel->AddButtonOnClickListener(index, [runner = _dialogBehaviour, next] {
        if (runner) runner->SetCurrentNodeAndHandleDialogGraph(next);
    });
}

void DialogDisplayer::RevealCharacter() {
    // The panel has had the whole text since SetUpSentence; typing only lets one more character
    // show for each event.
    _dialogSentencePanel->IncreaseMaxVisibleCharacters();
}

void DialogDisplayer::ShowSentence() {
    _dialogSentencePanel->ResetDialogText();
    Show(ObjectOf(_dialogSentencePanel.Get()), true);
    // A chosen answer leads to a sentence, so this is what takes the answers off the screen again.
    Show(ObjectOf(_dialogAnswerPanel.Get()), false);
    _dialogSentencePanel->ResetDialogText();
}

void DialogDisplayer::SetUpSentence(const std::string& name, const std::string& text,
                                    const std::shared_ptr<host::Sprite>& sprite) {
    _dialogSentencePanel->Setup(name, text, sprite);
}

void DialogDisplayer::ShowAnswers() {
    Show(ObjectOf(_dialogAnswerPanel.Get()), true);
    // Buttons left from an earlier question must not stay: after four answers, a question with two
    // would still show the third and fourth. The sentence panel stays active, so the question can
    // be read beside its answers.
    _dialogAnswerPanel->DisableAllButtons();
    _dialogSentencePanel->HideNextMark();
}

void DialogDisplayer::EnableAnswers(int count) {
    // Raised after the last answer has its text and listener, so no button is enabled half set up.
    _dialogAnswerPanel->EnableCertainAmountOfButtons(count);
}

void DialogDisplayer::SetUpButtons(int count) {
    // Comes before the first node of a dialogue, with the largest number of answers so far, so the
    // panel knows it before any button is given a text or a listener.
    _dialogAnswerPanel->SetUpButtons(count);
}

void DialogDisplayer::SetAnswerText(int index, const std::string& text) {
    if (const auto label = _dialogAnswerPanel->GetButtonTextByIndex(index)) label->SetText(text);
}

void DialogDisplayer::Show(host::SceneObject* object, bool show) {
    if (!object) return host::Log::Warning("Game object is null");
    object->SetActive(show);
}

}  // namespace talvenor
