#pragma once

#include "game/dialog/DialogExternalFunctionsHandler.h"
#include "game/screens/UIGameBase.h"
#include "host/core/Event.h"
#include "host/input/Key.h"

namespace host {
class Sprite;
}

namespace talvenor {

class AnswerNode;
class DialogNodeGraph;
class Node;
class SentenceNode;

// Plays one dialogue graph at a time on its panel: types each sentence, waits for the player to go on, offers the
// answers, and when the dialogue ends on a sentence calls the game functions that the sentence names.
//
//     DialogBehaviour:
//       canvasGroup: .
//       content: Card
//       dialogCharDelay: 0.03
//       nextSentenceKeyCodes: [Enter, Space]
//       onDialogFinished: [{target: .., call: Refresh}]
class DialogBehaviour : public Game::UIGameBase {
public:
    using Action = std::function<void()>;

    void Describe(host::Fields& field) override;

    // Replaces whatever is playing. A graph without nodes closes the panel again and finishes at once.
    void StartDialog(std::shared_ptr<DialogNodeGraph> dialogNodeGraph);
    // A name that is bound already keeps its first function.
    void BindExternalFunction(const std::string& funcName, Action function);
    void RemoveAllExternalFunction() { ExternalFunctionsHandler.RemoveAllExternalFunction(); }
    // The action belongs to `owner`.
    void AddListenerToDialogFinishedEvent(const host::Object& owner, Action action);
    // What an answer button does.
    void SetCurrentNodeAndHandleDialogGraph(host::Ref<Node> node);
    // A tap on the panel: the same as one of the keys.
    void PressNext() { _isNextPressed = true; }

    void SetCharDelay(float value) { _dialogCharDelay = value; }
    void SetNextSentenceKeyCodes(std::vector<host::Key> keyCodes) { _nextSentenceKeyCodes = std::move(keyCodes); }
    bool IsCanSkippingText() const { return _isCanSkippingText; }

    bool IsDialogStarted() const { return _isDialogStarted; }

    // Told what happens, for the panels.
    host::Event<> OnSentenceNodeActive;
    host::Event<const std::string&, const std::string&, const std::shared_ptr<host::Sprite>&>
        OnSentenceNodeActiveWithParameter;
    host::Event<> OnAnswerNodeActive;
    host::Event<int, const AnswerNode&> OnAnswerButtonSetUp;
    host::Event<int> OnMaxAmountOfAnswerButtonsCalculated;
    host::Event<int> OnAnswerNodeActiveWithParameter;
    host::Event<int, const std::string&> OnAnswerNodeSetUp;
    host::Event<> OnDialogTextCharWrote;

    host::Event<>& onDialogStarted() { return _onDialogStarted; }
    host::Event<>& onDialogFinished() { return _onDialogFinished; }

    DialogExternalFunctionsHandler ExternalFunctionsHandler;

private:
    void OnFrame() override;

    void BeginDialog(std::shared_ptr<DialogNodeGraph> graph);
    void HandleDialogGraphCurrentNode(host::Ref<Node> node);
    void HandleSentenceNode(SentenceNode& node);
    void HandleAnswerNode(const AnswerNode& node);
    host::Routine WriteDialogText(host::Ref<SentenceNode> node);
    host::Routine WaitCharDelay();
    void GoOn(SentenceNode& node);
    void EndDialog(std::vector<std::string> functions);

    float _dialogCharDelay = 0.03f;
    std::vector<host::Key> _nextSentenceKeyCodes;
    bool _isCanSkippingText = true;
    host::Event<> _onDialogStarted;
    host::Event<> _onDialogFinished;

    std::shared_ptr<DialogNodeGraph> _currentNodeGraph;
    host::Ref<Node> _currentNode;
    int _maxAmountOfAnswerButtons = 0;
    bool _isDialogStarted = false;
    bool _isCurrentSentenceSkipped = false;
    float _dialogCharDelayCurrent = 0;
    // A tap since the last frame; and whether this frame brought a tap or one of the keys.
    bool _isNextPressed = false;
    bool _wasNextPressed = false;
    // Counts the dialogues, so that one that was replaced ends quietly.
    int _dialogCount = 0;
};

}  // namespace talvenor
