#pragma once

#include <functional>

#include "host/scene/Component.h"

namespace host {
class Button;
class Sprite;
class Template;
class Text;
}  // namespace host

namespace talvenor {

// The buttons of the answers. It makes as many as the largest choice needs, and shows as many as the current one has.
class AnswerPanel : public host::Component {
public:
    void Describe(host::Fields& field) override;  // answerButtonPrefab, parentTransform, spriteButton

    void SetUpButtons(int maxAmountOfAnswerButtons);
    void DeleteAllExistingButtons();
    // Empty for an index that has no button.
    host::Ref<host::Button> GetButtonByIndex(int index) const;
    host::Ref<host::Text> GetButtonTextByIndex(int index) const;
    // The action replaces whatever the button did before.
    void AddButtonOnClickListener(int index, std::function<void()> action);
    void EnableCertainAmountOfButtons(int amount);
    void DisableAllButtons();

    int ButtonCount() const { return static_cast<int>(_buttons.size()); }

private:
    std::shared_ptr<host::Template> _answerButtonPrefab;
    host::Ref<host::Transform> _parentTransform;
    std::vector<std::shared_ptr<host::Sprite>> _spriteButton;

    std::vector<host::Ref<host::Button>> _buttons;
    std::vector<host::Ref<host::Text>> _buttonTexts;
};

}  // namespace talvenor
