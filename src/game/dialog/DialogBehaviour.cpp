/*
 * Plays a dialogue graph node by node and reports each step through events. StartDialog enters the
 * first node from the callback it gives to TurnOnUI. A sentence is typed by a routine that then
 * goes on to the child node; an answer node only announces its answers and rests until
 * SetCurrentNodeAndHandleDialogGraph brings the chosen sentence. A sentence without a child leads
 * to EndDialog, which calls the bound functions and raises the finished event from the callback of
 * TurnOffUI. Both callbacks compare _dialogCount with the value they were made with, so they act
 * only for the latest dialogue.
 */
#include "game/dialog/DialogBehaviour.h"

#include "game/dialog/DialogNodeGraph.h"
#include "host/core/Time.h"
#include "host/input/Input.h"
#include "host/ui/RichText.h"

namespace talvenor {
namespace {

using host::Log;
using host::Ref;

// The characters as a label counts them: tags are not typed.
int CharacterCountOf(std::string_view text) {
    std::vector<host::StyledCharacter> characters;
    host::ParseRichText(text, 1, characters);
    return static_cast<int>(characters.size());
}

}  // namespace

void DialogBehaviour::Describe(host::Fields& field) {
    UIGameBase::Describe(field);
    field("dialogCharDelay", _dialogCharDelay);
    field("nextSentenceKeyCodes", _nextSentenceKeyCodes);
    field("isCanSkippingText", _isCanSkippingText);
    field("onDialogStarted", _onDialogStarted);
    field("onDialogFinished", _onDialogFinished);
    field.Action("PressNext", this, &DialogBehaviour::PressNext);
}

void DialogBehaviour::StartDialog(std::shared_ptr<DialogNodeGraph> dialogNodeGraph) {
    StopAllRoutines();
    _currentNode = nullptr;
    // If a second StartDialog raises the count from 1 to 2 before the first callback runs, that
    // callback still holds 1 and begins nothing.
    TurnOnUI([this, dialog = ++_dialogCount, graph = std::move(dialogNodeGraph)] {
        if (dialog == _dialogCount) BeginDialog(graph);
    });
}

void DialogBehaviour::BindExternalFunction(const std::string& funcName, Action function) {
    ExternalFunctionsHandler.BindExternalFunction(funcName, std::move(function));
}

void DialogBehaviour::AddListenerToDialogFinishedEvent(const host::Object& owner, Action action) {
    _onDialogFinished.Add(owner, std::move(action));
}

void DialogBehaviour::SetCurrentNodeAndHandleDialogGraph(Ref<Node> node) {
    HandleDialogGraphCurrentNode(std::move(node));
}

void DialogBehaviour::OnFrame() {
    // The exchange stands first because || stops at the first true side: this way a tap is always
    // used up in one frame, whatever the keys do.
    _wasNextPressed =
        std::exchange(_isNextPressed, false) ||
        std::ranges::any_of(_nextSentenceKeyCodes, [](host::Key key) { return host::Input::WasKeyPressed(key); });
    if (_isDialogStarted && _isCanSkippingText && _wasNextPressed) _isCurrentSentenceSkipped = true;
}

void DialogBehaviour::BeginDialog(std::shared_ptr<DialogNodeGraph> graph) {
    _isDialogStarted = true;
    // A dialogue that was replaced while a skipped sentence was finishing can leave the delay at
    // 0.
    _dialogCharDelayCurrent = _dialogCharDelay;
    // Without a node nothing could ever end the dialogue, and its panel would hold the screen for good: it closes
    // again at once, and the dialogue finishes without calling anything.
    if (!graph) {
        Log::Warning("Dialog Graph's node list is empty");
        return EndDialog({});
    }
    _onDialogStarted.Raise();
    _currentNodeGraph = std::move(graph);
    if (_currentNodeGraph->NodesList.empty()) {
        Log::Warning("The list of nodes in the DialogNodeGraph is empty");
        return EndDialog({});
    }
    // The maximum is kept across dialogues and never shrinks: after a graph with 4 answers, one
    // with 2 still announces 4.
    _maxAmountOfAnswerButtons = std::max(_maxAmountOfAnswerButtons, static_cast<int>(_currentNodeGraph->MostAnswers()));
    OnMaxAmountOfAnswerButtonsCalculated.Raise(_maxAmountOfAnswerButtons);
    HandleDialogGraphCurrentNode(_currentNodeGraph->FirstNode());
}

void DialogBehaviour::HandleDialogGraphCurrentNode(Ref<Node> node) {
    StopAllRoutines();
    _currentNode = node;
    if (auto* sentence = dynamic_cast<SentenceNode*>(node.Get())) {
        HandleSentenceNode(*sentence);
    } else if (const auto* choice = dynamic_cast<const AnswerNode*>(node.Get())) {
        HandleAnswerNode(*choice);
    }
}

void DialogBehaviour::HandleSentenceNode(SentenceNode& node) {
    _isCurrentSentenceSkipped = false;
    // The plain event goes first: DialogDisplayer resets and shows the sentence panel on it, and
    // fills the panel on the second one.
    OnSentenceNodeActive.Raise();
    OnSentenceNodeActiveWithParameter.Raise(node.GetSentenceCharacterName(), node.GetSentenceText(),
                                            node.GetCharacterSprite());
    StartRoutine(WriteDialogText(node));
}

void DialogBehaviour::HandleAnswerNode(const AnswerNode& node) {
    OnAnswerNodeActive.Raise();
    int count = 0;
    // Stops at the end of the shorter list or at the first empty child, so the offered answers
    // have the indices 0 to count - 1. With three answers of which the second has no child, only
    // the first is offered.
    while (count < static_cast<int>(std::min(node.ChildSentenceNodes.size(), node.Answers.size())) &&
           node.ChildSentenceNodes[count]) {
        OnAnswerNodeSetUp.Raise(count, node.Answers[count].Text());
        OnAnswerButtonSetUp.Raise(count, node);
        ++count;
    }
    // With nothing to choose, no button could ever move the dialogue on.
    if (count == 0) return EndDialog({});
    OnAnswerNodeActiveWithParameter.Raise(count);
}

host::Routine DialogBehaviour::WriteDialogText(Ref<SentenceNode> node) {
    const int characters = CharacterCountOf(node->GetSentenceText());
    for (int character = 0; character < characters; ++character) {
        OnDialogTextCharWrote.Raise();
        if (_isCurrentSentenceSkipped) _dialogCharDelayCurrent = 0;
        co_await WaitCharDelay();
    }
    // Lets the press that skipped the typing pass, or it would also count as the press that goes
    // on to the next node.
    co_await host::NextFrame();
    _dialogCharDelayCurrent = _dialogCharDelay;

    // Answers follow as soon as their question is typed. Before another sentence, or the end of
    // the dialogue, the player has to press.
    if (!dynamic_cast<const AnswerNode*>(node->ChildNode.Get())) {
        const auto pressed = [this] { return _wasNextPressed; };
        co_await host::Until(pressed);
    }
    // Has to stay the last step, since entering the next node calls StopAllRoutines, which covers
    // this routine too.
    GoOn(*node);
}

host::Routine DialogBehaviour::WaitCharDelay() {
    float waited = 0;
    // A skip ends the wait too, so that the rest shows in the frame of the press.
    while (waited < _dialogCharDelayCurrent && !_isCurrentSentenceSkipped) {
        co_await host::NextFrame();
        waited += host::Time::Delta();
    }
}

void DialogBehaviour::GoOn(SentenceNode& node) {
    if (node.ChildNode) return HandleDialogGraphCurrentNode(node.ChildNode);
    EndDialog(node.GetExternalFunctionName());
}

void DialogBehaviour::EndDialog(std::vector<std::string> functions) {
    TurnOffUI([this, dialog = _dialogCount, functions = std::move(functions)] {
        if (dialog != _dialogCount) return;
        // Cleared before the functions run, so they find the dialogue over. The finished event
        // comes last, when each named function has had its call.
        _isDialogStarted = false;
        for (const std::string& name : functions) ExternalFunctionsHandler.CallExternalFunction(name);
        _onDialogFinished.Raise();
    });
}

}  // namespace talvenor
