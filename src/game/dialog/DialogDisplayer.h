#pragma once

#include "host/scene/Component.h"

namespace host {
class Sprite;
}

namespace talvenor {

class AnswerNode;
class AnswerPanel;
class DialogBehaviour;
class SentencePanel;

// Connects a dialogue runner to the panel of its sentences and the panel of its answers.
class DialogDisplayer : public host::Component {
public:
    void Describe(host::Fields& field) override;  // dialogBehaviour, dialogSentencePanel, dialogAnswerPanel

private:
    void OnEnable() override;
    void OnDisable() override;

    void HideAll();
    void SetUpAnswerButton(int index, const AnswerNode& node);
    void RevealCharacter();
    void ShowSentence();
    void SetUpSentence(const std::string& name, const std::string& text, const std::shared_ptr<host::Sprite>& sprite);
    void ShowAnswers();
    void EnableAnswers(int count);
    void SetUpButtons(int count);
    void SetAnswerText(int index, const std::string& text);
    // Warns when the object is missing.
    static void Show(host::SceneObject* object, bool show);

    host::Ref<DialogBehaviour> _dialogBehaviour;
    host::Ref<SentencePanel> _dialogSentencePanel;
    host::Ref<AnswerPanel> _dialogAnswerPanel;
};

}  // namespace talvenor
